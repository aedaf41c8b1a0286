// One table and one replay buffer for several brains, which take turns at learning from them.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "qlearning/ActionMap.h"
#include "qlearning/ReplayBuffer.h"

namespace vantor::QLearning {

class OpenQLearningSharedData final : public Component {
public:
    static constexpr double kSecondsBetweenBatches = 3;

    using Component::Component;

    const std::shared_ptr<QTable> Shared_Open_QBRain = std::make_shared<QTable>();
    const std::shared_ptr<ReplayBuffer> Shared_Replay_Buffer = std::make_shared<ReplayBuffer>();
    bool QTableUpdateCalled = false;  // some brain ran a batch within the last `kSecondsBetweenBatches`
    bool dataLoadedYet = false;
};

}  // namespace vantor::QLearning
