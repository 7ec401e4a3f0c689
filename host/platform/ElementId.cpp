#include "ElementId.h"

namespace tolv
{

const ElementId ElementId::InvalidID(-1);

} // namespace tolv
