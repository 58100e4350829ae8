/*
 * Bakes small SVG scenes in a scratch folder and checks the library JSON that comes out, or the
 * error for faulty input. The tests hand markup to bakeClip, which wraps it in an exported group
 * in main.svg, runs a whole bake and returns that export's symbol. From there symbolOf and
 * pictureOf follow the indices in a layer to the library's tables. These helpers read the library
 * of the latest bake, so layers must be looked up before the next one.
 */
#include "tools/bake/tests/Workshop.h"

namespace tarrow::bake {
namespace {

using Clips = Workshop;

TEST_F(Clips, InstancesKeepTheirPlaceAndTakeTheirDeclarationFromWhatTheyUse) {
  writeSvg("props/doors.svg", R"svg(
    <g id="door" data-class="Door" data-labels="shut - wide-open" data-length="5"
       data-touch="0 0 9 9" data-mask="1 2 3 4">
      <rect data-frames="wide-open-" data-name="gap" x="2" y="4" width="6" height="8" fill="none"/>
    </g>)svg");
  const Json clip = bakeClip(R"svg(
    <g transform="translate(100 50) scale(2)" data-frames="1 3-">
      <use data-name="door1" data-frames="1-4" data-start="wide-open" data-touch="0 0 20 20"
           href="props/doors.svg#door" x="5" y="-5" opacity=".5" visibility="hidden"/>
    </g>
    <g data-name="door1" data-frames="2"/>
    <g font-family="serif" text-anchor="middle" fill="#102030">
      <text data-name="title" x="100" y="40" data-box="80 20" font-size="18"> Two
        words </text>
    </g>)svg",
                             "transform='translate(900 900)'");

  // The use ends at frame 4, and the open range "3-" of the group around it adds no frames of its
  // own.
  EXPECT_EQ(clip["frames"], 4);
  Json door = clip["layers"][0];
  const Json doorSymbol = symbolOf(door);
  // The index of the symbol depends on the order of the library, so it is taken out before the
  // rest is compared as a whole.
  door.erase("symbol");
  // The position is 100 + 2 * 5 = 110 and 50 + 2 * -5 = 40; the translate(900 900) on the exported
  // group itself does not count. Frames are those that the group (1, 3 and on) and the use (1 to
  // 4) share. That leaves frame 2 free for the second door1.
  EXPECT_EQ(door, R"({"name": "door1", "frames": [[1, 1], [3, 4]], "matrix": [2, 0, 0, 2, 110, 40],
                      "alpha": 0.5, "hidden": true, "start": 3})"_json);
  EXPECT_EQ(doorSymbol["class"], "Door");
  // The dash in data-labels takes up frame 2 without naming it, so wide-open is frame 3.
  EXPECT_EQ(doorSymbol["labels"], R"({"shut": 1, "wide-open": 3})"_json);
  EXPECT_EQ(doorSymbol["mask"], "[1, 2, 3, 4]"_json);
  // The use's data-touch replaces the door's own 0 0 9 9, while the mask, which the use does not
  // give, stays the door's.
  EXPECT_EQ(doorSymbol["layers"][0], R"({"area": [0, 0, 20, 20]})"_json);
  EXPECT_EQ(doorSymbol["layers"][1]["frames"], "[[3, 5]]"_json);
  EXPECT_EQ(symbolOf(doorSymbol["layers"][1]), R"({"layers": [{"area": [2, 4, 6, 8]}]})"_json);
  // Anchored in the middle, a box 80 wide at x = 100 starts at 60. The colour is 0x102030 in
  // decimal, and the line break in the text shrinks to one space.
  EXPECT_EQ(symbolOf(clip["layers"][2])["text"],
            R"({"box": [60, 30, 80, 20], "size": 18, "color": 1056816, "align": "center",
                "bold": false, "serif": true, "value": "Two words"})"_json);
}

// One layer means that all three shapes share a picture. What is set apart makes three and not
// two, because the last circle must still be painted above it.
TEST_F(Clips, NeighbouringArtMergesUnlessSomethingSetsItApart) {
  const struct {
    std::string between;
    size_t layers;
  } cases[] = {
      {"<circle r='4' opacity='.5'/>", 1},
      {"<svg width='4' height='4'><circle r='9'/></svg>", 1},
      {"<g data-still='1'><circle data-name='a' r='4'/></g>", 1},
      {"<circle data-name='a' r='4'/>", 3},
      {"<circle r='4' data-frames='2'/>", 3},
      {"<circle r='4' pointer-events='none'/>", 3},
      {"<circle r='4' data-resolution='.5'/>", 3},
  };
  for (const auto& [between, layers] : cases) {
    const Json clip = bakeClip("<circle r='9'/>" + between + "<circle r='2'/>");
    EXPECT_EQ(clip["layers"].size(), layers) << between;
  }
}

// Label b is frame 2, and the lamp starts on its own frame 2, the blue one. Its mask of 30 by 30,
// doubled by the scale, gives the box of 60 by 60. The hidden and the unfilled rectangle must add
// nothing, or the box would be 180 wide.
TEST_F(Clips, AStillShowsOneFrameWithItsClipsAsTheyStart) {
  writeSvg("level.svg", R"svg(
    <g id="level" data-export="level" data-class="Level" data-labels="a b">
      <rect data-frames="a" width="90" height="30" fill="red"/>
      <g data-frames="b" data-name="lamp" data-start="2" data-mask="0 0 30 30">
        <rect data-frames="1" width="90" height="30" fill="red"/>
        <rect data-frames="2" width="90" height="30" fill="blue"/>
      </g>
      <rect data-name="secret" visibility="hidden" width="90" height="30" fill="red"/>
      <rect data-name="hit" width="90" height="30" fill="none" stroke="red"/>
    </g>)svg");
  const Json clip = bakeClip("<use data-still='b' href='level.svg#level' transform='scale(2)'/>");

  ASSERT_EQ(clip["layers"].size(), 1);
  EXPECT_FALSE(clip.contains("frames"));
  EXPECT_EQ(pictureOf(clip["layers"][0])["box"], "[0, 0, 60, 60]"_json);
  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 30, 30), 0xff0000ff));
}

// The view shows 28 by 18 units on 140 by 90, a scale of 5. It ends at x = 728, so 8 of the 20
// units of the shape that starts at 720 are left.
TEST_F(Clips, ACloserViewCutsPicturesAndAreasButKeepsItsInstances) {
  const Json clip = bakeClip(R"svg(
    <svg width="140" height="90" viewBox="700 330 28 18">
      <rect width="1120" height="720" fill="teal"/>
      <g data-name="astride" data-touch="0 0 20 4" transform="translate(720 332)">
        <rect width="20" height="4"/>
      </g>
      <g data-name="outside" data-touch="0 0 9 9"><circle r="50"/></g>
    </svg>)svg");

  const Json backdrop = pictureOf(clip["layers"][0]);
  EXPECT_EQ(backdrop["box"], "[0, 0, 140, 90]"_json);
  EXPECT_EQ(backdrop["opaque"], true);
  const Json astride = symbolOf(clip["layers"][1])["layers"];
  EXPECT_EQ(astride[0]["area"], "[0, 0, 8, 4]"_json);
  EXPECT_EQ(pictureOf(astride[1])["box"], "[0, 0, 8, 4]"_json);
  // 8 and 4 units, times the scale of 5, times 1.5 pixels for each unit.
  EXPECT_EQ(pictureOf(astride[1])["size"], "[60, 30]"_json);
  // An instance wholly outside keeps its layer and its place in the order, but its symbol is
  // empty.
  EXPECT_TRUE(symbolOf(clip["layers"][2])["layers"].empty());
  EXPECT_EQ(rendered, 2);
}

TEST_F(Clips, AFaultyAssetIsRefusedWithFileLineAndReason) {
  const struct {
    std::string secondLine;
    std::string reason;
  } cases[] = {
      {"<g></a>", "malformed XML"},
      {"<g fill='red' fill='blue'/>", "fill is given twice"},
      {"<use href='#nothing'/>", "no such id"},
      {"<rect fill='url(nowhere.svg#a)'/>", "no such file"},
      {"<g id='a'><g data-name='b'><use href='#a'/></g></g>", "reference cycle"},
      {"<pattern id='a'><rect fill='url(#a)'/></pattern><rect fill='url(#a)'/>", "reference cycle"},
      {"<g id='a'/><g id='a'/>", "already used"},
      {"<g data-frames='3-2'/>", "bad frame range"},
      {"<g data-frames='0'/>", "bad frame range"},
      {"<g data-frames='s9'/>", "or label \"s9\""},
      {"<g data-name='a' data-length='2'><g data-frames='3'/></g>", "beyond the data-length"},
      {"<g data-name='a' data-start='2'/>", "the last frame is 1"},
      {"<g data-still='2'/>", "the last frame is 1"},
      {"<g data-name='a' data-frames='1-2'/><g data-name='a' data-frames='2-'/>",
       "duplicate name \"a\" on frame 2"},
      {"<g data-export='clip'/>", "duplicate export"},
      {"<g data-frame='1'/>", "unknown attribute data-frame"},
      {"<g data-name='a' transform='shift(3)'/>", "malformed"},
      {"<text data-name='a'/>", "needs data-box"},
      {"<style>.a rect { fill:red }</style>", "unsupported selector"},
      {"<style>@import url(none.css);</style>", "cannot import"},
  };
  for (const auto& [secondLine, reason] : cases) {
    try {
      bakeClip("\n" + secondLine + "\n");
      // Reached only if the bake went through without an exception.
      ADD_FAILURE() << "accepted " << secondLine;
    } catch (const AssetError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with((assets / "main.svg:2: ").string())) << message;
      EXPECT_NE(message.find(reason), message.npos) << message;
    }
  }
}

}  // namespace
}  // namespace tarrow::bake
