#pragma once

namespace ox
{

// Hands the concrete-strength upgrader to the host's document upgrade manager, which owns it.
void RegisterConcreteStrengthDocUpgrader();

// Resets concrete-strength grades above 17 (compared unsigned) of foundations, cushions and stair
// flights to 0. `document` is the tolv::IDocument to upgrade.
void ConcreteStrengthDocUpgrade(void* document);

} // namespace ox
