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
  // What both pages share: the head's settings and style, and the two
  // live regions with the script that speaks through them.
  put("@@HEAD@@", (std::string("<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, "
                               "initial-scale=1\">\n<link rel=\"icon\" href=\"data:,\">\n<style>") +
                   page::style_css + "</style>")
                      .c_str());
  put("@@COMMON@@", (std::string("<div class=\"live\" aria-live=\"polite\" id=\"live-a\"></div>\n"
                                 "<div class=\"live\" aria-live=\"polite\" id=\"live-b\"></div>\n<script>") +
                     page::common_js + "</script>")
                        .c_str());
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
