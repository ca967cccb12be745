// The dictionary section over the application's updater; apart from the
// screen's model so that its tests need no engine.
#include "App/SettingsModel.h"

namespace parlandor {
bool UpdaterControls::isBusy() const { return u_.isBusy(); }
std::string UpdaterControls::status() const { return u_.status(); }
std::vector<DownloadedDictionary> UpdaterControls::downloaded() const { return u_.downloaded(); }
std::string UpdaterControls::installedDescription() const { return u_.installedDescription(); }
void UpdaterControls::setEnabled(bool on) { u_.setEnabled(on); }
void UpdaterControls::setSource(DictionarySourceChoice c) { u_.setSource(c); }
void UpdaterControls::setCustomLink(const std::string& t) { u_.setCustomLink(t); }
void UpdaterControls::setAutoUpdate(bool on) { u_.setAutoUpdate(on); }
void UpdaterControls::setFrequency(DictionaryUpdateFrequency f) { u_.setFrequency(f); }
void UpdaterControls::updateNow() { u_.updateNow(); }
void UpdaterControls::cancelDownload() { u_.cancel(); }
void UpdaterControls::appBecameActive() { u_.appBecameActive(); }
void UpdaterControls::remove(const DownloadedDictionary& copy) { u_.remove(copy); }
}  // namespace parlandor
