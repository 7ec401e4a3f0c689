#pragma once

#include "SheetRequestTable.h"

#include <array>
#include <string>

namespace oxsheet
{

// The requests of recently sent signature texts, so that a text a caller sends again and
// again is normalised once. A slot serves only the same text, whatever its address.
class SheetRequestCache
{
public:
    // The request of a signature text; null for one the control does not serve.
    const SheetRequest* Find(const char* signature);

private:
    struct Slot
    {
        const char* address = nullptr;
        std::string text;
        const SheetRequest* request = nullptr;
    };

    std::array<Slot, 64> m_slots;
};

} // namespace oxsheet
