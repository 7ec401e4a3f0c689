/*
 * Stores the command id that the base class reports.
 */
#include "CommandBase.h"

namespace tolv
{

CommandBase::CommandBase(const std::wstring& commandId) : m_commandId(commandId) {}

} // namespace tolv
