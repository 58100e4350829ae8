/*
 * Makes a URL of the address, looking in the pages folder if it has no scheme, and hands it to
 * SDL. A failure is logged and not reported to the caller.
 */
#include "host/desktop/Browser.h"

#include <SDL.h>
#include <glib.h>

#include <memory>

#include "host/desktop/Log.h"

namespace tarrow {
namespace {

std::string fileUrl(const std::filesystem::path& path) {
  // Slashes stay unescaped so that the path keeps its folders. GLib allocates the text, so g_free
  // must release it.
  const std::unique_ptr<char, void (*)(void*)> escaped(
      g_uri_escape_string(std::filesystem::absolute(path).c_str(), "/", FALSE), g_free);
  return std::string("file://") + escaped.get();
}

}  // namespace

void Browser::open(const std::string& address) {
  const bool hasScheme = g_uri_peek_scheme(address.c_str()) != nullptr;
  const std::string url = hasScheme ? address : fileUrl(pagesFolder_ / address);
  if (SDL_OpenURL(url.c_str()) != 0) logLine("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace tarrow
