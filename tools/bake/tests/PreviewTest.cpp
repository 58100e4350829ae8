/*
 * Poses an exported clip of one SVG file through preview and reads a single pixel of the result.
 * The frame and the changes to instances vary between calls, and the colour of that pixel tells
 * whether they took effect.
 */
#include "tools/bake/preview/Preview.h"

#include "tools/bake/tests/Workshop.h"

namespace tarrow::bake {
namespace {

using Preview = Workshop;

TEST_F(Preview, PosesAClipWithoutLoadingOtherFiles) {
  // Its group is never closed, so a preview that loaded every asset would fail here.
  writeSvg("broken.svg", "<g>");
  writeSvg("room.svg", R"svg(
    <g id="room" data-export="room" data-labels="dark lit">
      <rect data-frames="dark" width="1280" height="720"/>
      <rect data-frames="lit" width="1280" height="720" fill="white"/>
      <g data-name="shelf" transform="translate(100 100)">
        <g data-name="lamp">
          <circle data-frames="1" r="30" fill="red"/><circle data-frames="2" r="30" fill="blue"/>
        </g>
      </g>
    </g>)svg");
  const auto lampColor = [&](const std::string& frame, const std::vector<Change>& changes) {
    // Row 100, column 100 is the centre of the lamp, which the shelf moves there.
    return preview({assets / "room.svg", "room", frame, changes}, oven()).row(100)[100];
  };
  using enum Change::Kind;

  EXPECT_TRUE(looksLike(lampColor("1", {}), 0xffff0000));
  EXPECT_TRUE(looksLike(lampColor("1", {{SetFrame, "shelf.lamp", "2"}}), 0xff0000ff));
  // A path may leave out the outer instances: "lamp" finds the one inside the shelf. With it
  // hidden, the white of frame 2 shows.
  EXPECT_TRUE(looksLike(lampColor("lit", {{Hide, "lamp"}}), 0xffffffff));
  EXPECT_THROW(lampColor("3", {}), std::runtime_error);
  EXPECT_THROW(lampColor("1", {{Hide, "table.lamp"}}), std::runtime_error);
}

}  // namespace
}  // namespace tarrow::bake
