// The headless display: no output, no input of its own.
#include "platform/displays/displays.h"

namespace {

class HeadlessDisplay final : public Display {
public:
    void Present(const Frame&) override {}
    void CollectInput(InputQueue&, double) override {}
};

}  // namespace

std::unique_ptr<Display> CreateHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }
