// An empty scene on a test runtime and a headless device.
//
// The scene outlives the members of a derived fixture. A fixture whose components use its own members, such as
// channels, calls scene.Clear() in its destructor.
#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "support/TestRuntime.h"

namespace vantor::test {

class TestScene : public TestRuntime {
public:
    using TestRuntime::TestRuntime;

    HeadlessDevice device;
    Scene scene{runtime, device};
};

}  // namespace vantor::test
