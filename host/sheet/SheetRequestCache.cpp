/*
 * Answers repeated lookups from slots chosen by the address of the signature, and asks the request
 * table only on a miss.
 */
#include "SheetRequestCache.h"

#include "SheetSignature.h"

#include <cstdint>
#include <cstring>

namespace oxsheet
{

const SheetRequest* SheetRequestCache::Find(const char* signature)
{
    Slot& slot = m_slots[(reinterpret_cast<std::uintptr_t>(signature) >> 3) % m_slots.size()];
    // The text is compared too, since an address can come to hold another signature.
    if (slot.address == signature && std::strcmp(slot.text.c_str(), signature) == 0)
        return slot.request;
    slot.address = signature;
    slot.text = signature;
    slot.request = SheetRequestTable::Get().Find(SheetSignature(signature).Text());
    return slot.request;
}

} // namespace oxsheet
