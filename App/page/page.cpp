// The page's documents, put together from the files embedded at build time.
#include <string>

#include "App/SettingsServer.h"

namespace parlandor::page {
extern const char* const style_css;
extern const char* const common_js;
extern const char* const settings_html;
extern const char* const settings_js;
extern const char* const editor_html;
extern const char* const editor_js;
}  // namespace parlandor::page

namespace parlandor {

namespace {
std::string filled(std::string html, const char* script) {
  auto put = [&](const std::string& mark, const char* body) {
    const size_t at = html.find(mark);
    if (at != std::string::npos) html.replace(at, mark.size(), body);
  };
  put("@@STYLE@@", page::style_css);
  put("@@COMMON@@", page::common_js);
  put("@@SCRIPT@@", script);
  return html;
}
}  // namespace

std::string settingsPage() {
  static const std::string page = filled(page::settings_html, page::settings_js);
  return page;
}

std::string editorPage() {
  static const std::string page = filled(page::editor_html, page::editor_js);
  return page;
}

}  // namespace parlandor
