#pragma once

namespace ox
{

// Hands the concrete-strength upgrader to the host's document upgrade manager, which owns it.
void RegisterConcreteStrengthDocUpgrader();

// Registers the upgrader while the library loads and takes it back when the library unloads:
// the manager outlives the library, and the upgrader's code is ours.
class ConcreteStrengthDocUpgraderRegistrar
{
public:
    ConcreteStrengthDocUpgraderRegistrar();
    ~ConcreteStrengthDocUpgraderRegistrar();
    ConcreteStrengthDocUpgraderRegistrar(const ConcreteStrengthDocUpgraderRegistrar&) = delete;
    ConcreteStrengthDocUpgraderRegistrar& operator=(const ConcreteStrengthDocUpgraderRegistrar&) = delete;
};

// Resets concrete-strength grades above 17 (compared unsigned) of foundations, cushions and stair
// flights to 0. `document` is the tolv::IDocument to upgrade.
void ConcreteStrengthDocUpgrade(void* document);

} // namespace ox
