/*
 * Paints small draw lists from a pack made on the spot and checks single pixels, the reported
 * damage, or whole canvases against each other. The fixture's canvas has one pixel to the stage
 * unit, so coordinates in its lists can be read as pixels. The random test compares step by step
 * repainting with a painter that starts empty.
 */
#include "host/native/Painter.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <random>

#include "host/native/tests/ScratchFolder.h"

// Fontconfig keeps its tables until the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace tarrow {
namespace {

using namespace testing;

// The values serve as picture ids, so they must follow the order in which writePack() adds the
// pictures.
enum FixturePicture { BlueWall, RedTile, GreenGlass, Damaged };
constexpr Color kBlue = 0x0000FF;
constexpr Color kRed = 0xFF0000;

// Each number is 0xAARRGGBB, which lies in little-endian memory as B, G, R, A, the order the
// encoder reads.
std::string plainImage(int width, int height, std::uint32_t argb) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, argb);
  std::uint8_t* data = nullptr;
  const std::size_t size = WebPEncodeLosslessBGRA(
      reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, width * 4, &data);
  std::string image(data, data + size);
  WebPFree(data);
  return image;
}

// Joins the images into one file and notes for each its offset and length there. picturesSize is
// the sum of them all, so the pack opens even though one image is damaged.
const std::filesystem::path& writePack(const ScratchFolder& folder) {
  std::string images;
  std::string entries;
  const auto add = [&](const std::string& fields, const std::string& image) {
    entries += (entries.empty() ? "{" : ",{") + fields + R"(, "data": [)" +
               std::to_string(images.size()) + "," + std::to_string(image.size()) + "]}";
    images += image;
  };
  const std::string tile = R"("box": [0, 0, 100, 100], "size": [150, 150])";
  add(R"("box": [0, 0, 1280, 720], "size": [1920, 1080], "opaque": true)",
      plainImage(1920, 1080, 0xFF000000 | kBlue));
  add(tile + R"(, "opaque": true)", plainImage(150, 150, 0xFF000000 | kRed));
  // Alpha 0x80 lets about half of what lies beneath show through, so the order of painting
  // matters.
  add(R"("box": [0, 0, 400, 400], "size": [150, 150])", plainImage(150, 150, 0x8000FF00));
  // Offset and length are right, so this is read without trouble and fails only when it is
  // decoded.
  add(tile, "not an image");
  folder.write("pictures.bin", images);
  folder.write("library.json", R"({"version": 1, "symbols": [], "exports": {}, "pictures": [)" +
                                   entries + R"(], "picturesSize": )" +
                                   std::to_string(images.size()) + "}");
  return folder.path();
}

DrawPicture at(PictureId picture, float x, float y) { return {picture, {.tx = x, .ty = y}, 1}; }

Color colorAt(const Painter& painter, int x, int y) {
  return painter.canvas().pixel(x, y) & 0xFFFFFF;
}

// The greatest difference in any channel of any pixel.
int distance(const Painter& a, const Painter& b) {
  // Every fourth byte is skipped, as it holds no colour in an opaque bitmap.
  int greatest = 0;
  const PixelBox box = a.canvas().box();
  for (int y = 0; y < box.bottom; ++y) {
    const std::uint8_t* rowA = a.canvas().row(y);
    const std::uint8_t* rowB = b.canvas().row(y);
    for (int i = 0; i < 4 * box.right; ++i) {
      if (i % 4 != 3) greatest = std::max(greatest, std::abs(rowA[i] - rowB[i]));
    }
  }
  return greatest;
}

// The order of the members matters: the pack is read from the folder and must outlive the painter,
// and they are destroyed in reverse.
class PainterTest : public Test {
 protected:
  ScratchFolder folder;
  Pack pack{writePack(folder)};
  Painter painter{pack, 1280, 720};
};

// The two masks share only the 50 by 50 corner, so 49, 49 is the last red pixel, and each
// neighbour tested lies outside one mask. The last tile shows that both masks have ended.
TEST_F(PainterTest, MasksNestAndEnd) {
  painter.paint({at(BlueWall, 0, 0), BeginMask{{0, 0, 50, 720}}, BeginMask{{0, 0, 1280, 50}},
                 at(RedTile, 0, 0), EndMask{}, EndMask{}, at(RedTile, 200, 200)});
  EXPECT_EQ(colorAt(painter, 49, 49), kRed);
  EXPECT_EQ(colorAt(painter, 50, 49), kBlue);
  EXPECT_EQ(colorAt(painter, 49, 50), kBlue);
  EXPECT_EQ(colorAt(painter, 250, 250), kRed);
}

TEST_F(PainterTest, GlowsFadeAwayFromTheEdgeOnTheirOwnSide) {
  for (const bool inner : {false, true}) {
    SCOPED_TRACE(inner);
    const Glow glow{.alpha = 7, .blur = 7, .strength = 7, .quality = 7, .inner = inner};
    painter.paint({at(BlueWall, 0, 0), BeginGlow{glow}, at(RedTile, 100, 100), EndGlow{}});
    // Counts pixels from the tile's left edge at x = 100, into the tile for an inner glow and away
    // from it for an outer one. Depth -1 is thus the first pixel on the other side. Wall and tile
    // have no green, so the green channel shows the glow alone.
    const auto lightAt = [&](int depth) {
      return (colorAt(painter, inner ? 100 + depth : 99 - depth, 150) >> 8) & 0xFF;
    };
    EXPECT_GT(lightAt(0), 220);
    EXPECT_THAT(lightAt(6), AllOf(Gt(50), Lt(150)));
    EXPECT_EQ(lightAt(14), 0);
    EXPECT_EQ(lightAt(-1), 0);
  }
}

// At 1339 pixels for 1280 units a tile is about 104.6 pixels wide, so tiles begin between whole
// pixels. The 13 tiles reach past the right edge, and any gap would show a colour other than red.
TEST_F(PainterTest, PicturesThatMeetLeaveNoSeamAtAnAwkwardSize) {
  Painter awkward(pack, 1339, 768);
  DrawList row;
  for (int i = 0; i < 13; ++i) row.push_back(at(RedTile, 100.0F * static_cast<float>(i), 0));
  awkward.paint(row);
  for (int x = 0; x < 1339; ++x) ASSERT_EQ(colorAt(awkward, x, 50), kRed) << x;
}

TEST_F(PainterTest, RepaintsOnlyWhatChanged) {
  const auto tileAt = [](float x) {
    return DrawList{at(BlueWall, 0, 0), at(RedTile, x, 0), at(GreenGlass, 0, 0)};
  };
  painter.paint(tileAt(10));
  EXPECT_THAT(painter.paint(tileAt(10)), IsEmpty());
  // The tile leaves 10 to 110 and now covers 30 to 130, which overlap and come back as one box.
  // The wall and the glass did not change and add nothing.
  EXPECT_THAT(painter.paint(tileAt(30)), ElementsAre(PixelBox{10, 0, 130, 100}));
}

TEST_F(PainterTest, RepaintingTheDamageEqualsPaintingAfresh) {
  // The fixed seed repeats the same rounds on every run, so a failing round can be found again.
  std::mt19937 random(1);
  const auto anyThing = [&]() -> DrawList {
    // From -50 to 449.9 across and from -50 to 249.9 down, so that things overlap often and some
    // hang over the canvas's edge.
    const auto x = static_cast<float>(random() % 5000) / 10 - 50;
    const auto y = static_cast<float>(random() % 3000) / 10 - 50;
    const Matrix turned = Placement{.position = {x, y}, .rotation = 30}.matrix();
    const std::vector<DrawList> things{
        {at(BlueWall, x, y)},
        {at(RedTile, x, y)},
        {at(GreenGlass, x, y)},
        {DrawPicture{RedTile, turned, 0.5F}},
        {DrawText{"Tarrow", {.box = {0, 0, 200, 60}, .size = 48, .color = 0xFFFF00}, turned, 1}},
        {DrawLine{{{{0, 0}, {90, 40}, {20, 200}}, 12, 0xFFFFFF}, {.tx = x, .ty = y}, 1}},
        {BeginMask{{100, 100, 200, 200}}, at(BlueWall, x, y), EndMask{}},
        {BeginGlow{}, at(RedTile, x, y), EndGlow{}},
    };
    return things[random() % things.size()];
  };

  Painter gradual(pack, 427, 240);
  std::vector<DrawList> things(8);
  for (int round = 0; round < 80; ++round) {
    DrawList& changed = things[random() % things.size()];
    // Every third round swaps two things, which changes only what lies above what; the others
    // replace one thing.
    if (round % 3 == 2) {
      std::swap(changed, things[random() % things.size()]);
    } else {
      changed = anyThing();
    }
    DrawList list;
    for (const DrawList& thing : things) list.insert(list.end(), thing.begin(), thing.end());

    // Keeps the workers busy during the painting, with the wall and the tile in turn. The damaged
    // picture is never drawn here, so its failed decoding must go unnoticed.
    gradual.expect({GreenGlass, Damaged, static_cast<PictureId>(round % 2)});
    gradual.paint(list);
    // Has no earlier list to compare with, so it cannot inherit a mistake from previous rounds.
    Painter fresh(pack, 427, 240);
    fresh.paint(list);
    // Cairo rounds slanted edges a little differently where a clip cuts them.
    ASSERT_LE(distance(gradual, fresh), 16) << "in round " << round;
  }
}

// The error must come through paint() itself, on the thread that asked for the picture.
TEST_F(PainterTest, TellsOfADamagedPicture) {
  EXPECT_THAT([&] { painter.paint({at(Damaged, 0, 0)}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")));
}

}  // namespace
}  // namespace tarrow
