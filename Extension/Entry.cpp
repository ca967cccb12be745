// The library's one exported symbol.
#include "Extension/ParlandorVoicesProvider.h"

extern "C" __attribute__((visibility("default"))) parlandor::provider::AudioUnitFactory* parlandor_provider_factory(
    void) {
  // Built on the first call and never deleted, so later calls return the same pointer.
  static auto* factory = new parlandor::ParlandorVoicesProviderFactory;
  return factory;
}
