/*
 * Hands out ids counting up from 1, atomically, so that threads asking at once get different ones.
 */
#include "IEndOfTransactionProcessor.h"

#include <atomic>

namespace tolv
{

Int64 IEndOfTransactionProcessor::GenerateId()
{
    static std::atomic<Int64> next{1};
    return next++;
}

} // namespace tolv
