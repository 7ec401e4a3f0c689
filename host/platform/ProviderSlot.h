#pragma once

namespace tolv
{

// The one installed provider of kind T (dialogs, picking, progress), or null. Only the
// platform's own sources use it, so the slot lives in the platform library.
template <typename T> class ProviderSlot
{
public:
    static T* Get() { return Slot(); }
    // Installs `provider` and answers the one it replaces.
    static T* Set(T* provider)
    {
        T* previous = Slot();
        Slot() = provider;
        return previous;
    }

private:
    static T*& Slot()
    {
        static T* provider = nullptr;
        return provider;
    }
};

} // namespace tolv
