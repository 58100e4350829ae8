/*
 * Checks the pictures that a bake makes: their paint, boxes, pixel sizes, opacity, touch cells and
 * reuse from the cache. The tests bake a scene, find a picture through the layers of its clip, and
 * either read its JSON or decode its pixels with colorAt. Expected colours have alpha in the
 * highest byte, then red, green and blue, already multiplied by alpha, and looksLike allows each
 * of these a difference of 8.
 */
#include "tools/bake/tests/Workshop.h"

namespace tarrow::bake {
namespace {

using Pictures = Workshop;

TEST_F(Pictures, StylesBelongToTheirFileAndAreInheritedIntoInstances) {
  // The url is relative to the style sheet, so it finds common/paints.svg and not a file beside
  // main.svg.
  replaceFile(assets / "common/ink.css", "/* paints */ .paint { fill:url(paints.svg#p) }");
  writeSvg("common/paints.svg",
           "<linearGradient id='p'><stop stop-color='lime'/></linearGradient>");
  writeSvg("props.svg", R"svg(
    <style>.paint { fill:blue }</style>
    <rect id="p" class="paint" x="60" width="30" height="30"/>)svg");
  const Json clip = bakeClip(R"svg(
    <style>@import url(common/ink.css);</style>
    <rect class="paint" fill="red" width="30" height="30"/>
    <rect class="paint" style="fill:white" x="30" width="30" height="30"/>
    <use href="props.svg#p"/>
    <g class="paint" opacity=".5"><rect data-name="heir" width="30" height="30"/></g>)svg");

  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 15, 15), 0xff00ff00));
  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 45, 15), 0xffffffff));
  // The instance keeps the blue of the .paint rule in its own file, although the file that uses it
  // has a rule for the same class.
  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 75, 15), 0xff0000ff));
  // The heir has no class and inherits the lime paint from its group. At half opacity both alpha
  // and green are 0x80.
  EXPECT_TRUE(looksLike(colorAt(symbolOf(clip["layers"][1])["layers"][0], 15, 15), 0x80008000));
}

TEST_F(Pictures, APictureHoldsAllItsPaintAndLittleMore) {
  const std::string definitions = R"svg(
    <filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="4"/></filter>
    <clipPath id="window"><rect width="40" height="40"/></clipPath>)svg";
  // Boxes are given by their left, top, right and bottom edges. The blurred square of 20 units
  // spreads by about 10 on each side, which the scale of 3 turns into -30 to 90; blurs get more
  // slack, as they have no sharp end.
  const struct {
    std::string art;
    Box box;
    double slack = 1;
  } cases[] = {
      {"<path d='M-4000 9000h5000' stroke='red' stroke-width='.2'/>", {-4000, 9000, 1000, 9000}},
      {"<circle r='.3'/><circle cx='3000' cy='2000' r='.3'/>", {0, 0, 3000, 2000}},
      {"<g opacity='.5' transform='translate(900 0) scale(10)'><path d='M0 0h2v2z'/></g>",
       {900, 0, 920, 20}},
      {"<g transform='scale(3)'><rect width='20' height='20' filter='url(#blur)'/></g>",
       {-30, -30, 90, 90},
       6},
      {"<g filter='url(#blur)'><rect data-frames='1' width='20' height='20'/></g>",
       {-10, -10, 30, 30},
       2},
      {"<circle r='9000' clip-path='url(#window)'/>", {0, 0, 40, 40}},
  };
  for (const auto& [art, expected, slack] : cases) {
    const Json picture = pictureOf(bakeClip(definitions + art)["layers"].at(0));
    const std::vector<double> sides = picture["box"];
    const Box box = Box::sized(sides[0], sides[1], sides[2], sides[3]);
    // Containment both ways holds each edge within the slack: the first check refuses a box that
    // is too large, the second one that cuts off paint.
    EXPECT_TRUE(expected.grown(slack, slack).contains(box)) << art << picture["box"];
    EXPECT_TRUE(box.grown(slack, slack).contains(expected)) << art << picture["box"];
    // There are 1.5 pixels for each unit of the clip, whatever the scale inside the art.
    EXPECT_NEAR(picture["size"][0], box.width() * 1.5, 0.01) << art;
  }
}

// The rectangle goes on far beyond the view. If the blur took what lies outside as empty, the
// corner would come out partly transparent.
TEST_F(Pictures, BlurDoesNotFadeAtTheEdgeOfAView) {
  const Json clip = bakeClip(R"svg(
    <filter id="blur"><feGaussianBlur stdDeviation="5"/></filter>
    <svg width="60" height="60">
      <rect x="-99" y="-99" width="300" height="300" filter="url(#blur)"/>
    </svg>)svg");
  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 0, 0), 0xff000000));
}

TEST_F(Pictures, ASeamInABackdropClosesButAKeyholeStaysOpen) {
  // The paths meet at 301 * 1.5 = 451.5, in the middle of a pixel. Each covers half of it, and
  // plain blending would leave it at 0.5 + 0.5 * 0.5 = 0.75 of full opacity.
  const Json seam = bakeClip("<path d='M0 0h301v60H0z'/><path d='M301 0H600v60H301z'/>");
  EXPECT_TRUE(pictureOf(seam["layers"][0]).contains("opaque"));
  EXPECT_TRUE(looksLike(colorAt(seam["layers"][0], 301, 30), 0xff000000));

  // The inner square runs the other way round, so it is a hole under the nonzero fill rule. At 4
  // units it is 6 pixels wide, a real gap.
  const Json keyhole = bakeClip("<path d='M0 0h600v60H0zM300 30v4h4v-4z'/>");
  EXPECT_FALSE(pictureOf(keyhole["layers"][0]).contains("opaque"));
}

TEST_F(Pictures, PixelsFallOnThoseOfTheStageAtTheScaleOfPlacement) {
  const Json clip = bakeClip(R"svg(
    <rect data-name="odd" width="10" height="10" transform="translate(1 0)"/>
    <rect data-name="soft" width="40" height="40" transform="scale(4 2)" data-resolution=".25"/>)svg");
  // From stage pixel 1.5 to 16.5, so it reaches into pixels 1 to 16.
  const Json odd = pictureOf(symbolOf(clip["layers"][0])["layers"][0]);
  // Stage pixel 1 begins at 1 / 1.5 = 2/3 of a unit, a third before the clip's origin at 1.
  EXPECT_NEAR(odd["box"][0], -1.0 / 3, 1e-4);
  EXPECT_EQ(odd["size"], "[16, 15]"_json);
  // Across, 40 * 4 * 1.5 * 0.25 = 60 pixels; down, 40 * 2 * 1.5 * 0.25 = 30.
  EXPECT_EQ(pictureOf(symbolOf(clip["layers"][1])["layers"][0])["size"], "[60, 30]"_json);
}

TEST_F(Pictures, TouchesStopWhereArtIsAtLeastHalfOpaque) {
  const Json clip = bakeClip(R"svg(
    <rect width="32" height="16" opacity=".4"/><rect x="18" y="2" width="2" height="10"/>
    <rect width="32" height="16" pointer-events="none"/>)svg");
  // Cells are 8 units wide and high. The narrow bar touches the third column in both rows, and the
  // runs alternate from off to on: 2 off, 1 on, 3 off, 1 on, 1 off. The wide rectangle at 0.4 is
  // too faint to count.
  EXPECT_EQ(pictureOf(clip["layers"][0])["touch"],
            R"({"columns": 4, "rows": 2, "runs": [2, 1, 3, 1, 1]})"_json);
  EXPECT_FALSE(pictureOf(clip["layers"][1]).contains("touch"));
}

TEST_F(Pictures, EachIsBakedOnceAndAgainOnlyWhenWhatItUsesChanges) {
  const auto paint = [&](const std::string& color) {
    writeSvg("paints.svg",
             "<linearGradient id='p'><stop stop-color='" + color + "'/></linearGradient>");
  };
  paint("red");
  const Json clip = bakeClip(R"svg(
    <circle r="30" fill="url(paints.svg#p)"/>
    <circle data-name="a" r="5"/><circle data-name="b" r="5" transform="translate(20 40)"/>)svg");
  // One for the large circle and one that a and b share, since where they are placed makes no
  // difference to it.
  EXPECT_EQ(rendered, 2);
  EXPECT_EQ(clip["layers"][1]["symbol"], clip["layers"][2]["symbol"]);

  const Json first = library;
  // The cache stays where it is while the assets move, so entries must not depend on the path of
  // the assets.
  std::filesystem::rename(assets, folder / "moved");
  assets = folder / "moved";
  bake();
  EXPECT_EQ(rendered, 0);
  EXPECT_EQ(library, first);

  paint("blue");
  bake();
  EXPECT_EQ(rendered, 1);
  // The layer is from the first bake, but colorAt looks up its index in the new library and pack.
  EXPECT_TRUE(looksLike(colorAt(clip["layers"][0], 0, 0), 0xff0000ff));

  // One byte less leaves each entry in place but incomplete, so a bake that only asked whether the
  // file exists would use it.
  for (const auto& entry : findFiles(folder / "cache", "")) {
    if (is_regular_file(entry)) resize_file(entry, file_size(entry) - 1);
  }
  bake();
  EXPECT_EQ(rendered, 2) << "damaged cache entries are made again";
}

}  // namespace
}  // namespace tarrow::bake
