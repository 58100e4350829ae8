/*
 * Wraps markup in an SVG document and has librsvg either measure or draw it. Both ways use the
 * same loader, which puts the art in a group with the id "art" under the given transform.
 * Measuring asks for the geometry of that group, while drawing renders the whole document through
 * the part's crops. Errors from the library come out as std::runtime_error.
 */
#include "tools/bake/pictures/Renderer.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is copied first, because freeing the error frees the message
// too.
void throwIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

std::string sizeOf(const Box& box) {
  return " width=" + inQuotes(toText(box.width())) + " height=" + inQuotes(toText(box.height()));
}

// The inner <svg> makes percentages mean the stage, whatever the size of the canvas.
Handle load(const Markup& markup, const Matrix& toPixels, const Box& canvas) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\"" + sizeOf(canvas) + '>' + markup.definitions() +
      "<g id=\"art\" transform=" + inQuotes(toText(toPixels)) + "><svg overflow=\"visible\"" +
      sizeOf(kStage) + '>' + markup.text + "</svg></g></svg>";
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  throwIfSet(error);
  return handle;
}

}  // namespace

Box measure(const Markup& markup) {
  // Every filter and translucent group costs a surface as large as the viewport.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(load(markup, {}, {0, 0, 1, 1}).get(), "#art", &viewport, &ink,
                                     nullptr, &error);
  throwIfSet(error);
  const Box shapes = Box::sized(ink.x, ink.y, ink.width, ink.height);
  // Without shapes the spill is not added, or art that paints nothing would be given an extent.
  return shapes.empty() ? Box() : shapes.grown(markup.spill, markup.spill);
}

void render(const Drawing::Part& part, const Matrix& toPixels, Canvas& canvas) {
  const Handle handle = load(part.markup, toPixels, canvas.box());
  const RsvgRectangle viewport{0, 0, double(canvas.width()), double(canvas.height())};
  GError* error = nullptr;
  cairo_save(canvas.context());
  canvas.clip(part.crops, toPixels);
  rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error);
  cairo_restore(canvas.context());
  // Canvas rows are read straight from memory, so cairo has to finish any pending drawing first.
  cairo_surface_flush(canvas.surface());
  // Comes last, so that the context gets its old clip and transform back even when rendering
  // fails.
  throwIfSet(error);
}

}  // namespace tarrow::bake
