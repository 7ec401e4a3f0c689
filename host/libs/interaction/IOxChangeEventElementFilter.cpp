/*
 * Defines the destructor of the filter base class out of line.
 */
#include "IOxChangeEventElementFilter.h"

namespace ox
{

IOxChangeEventElementFilter::~IOxChangeEventElementFilter() = default;

} // namespace ox
