#pragma once

#include "IParameter.h"
#include "ParameterDefinition.h"
#include "SharedText.h"

#include <cstdint>

namespace tolv
{

// The platform's parameter: a definition and one value, a number or a text as the
// definition's storage type says. Without a definition it is the invalid parameter. It is
// three words: a model holds millions of them.
class TOLV_PLATFORM_EXPORT Parameter final : public IParameter
{
public:
    Parameter() noexcept {}
    // A parameter of a definition of the library of the document it stays in: it holds no
    // reference, the library outlives the document's elements. Copies stay in the document;
    // what leaves it goes through Clone.
    static Parameter OfLibrary(const ParameterDefinition* definition) { return Parameter(definition, false); }
    // A parameter holding its own reference to its definition (made with new), free to
    // outlive any document.
    static Parameter Owning(const ParameterDefinition* definition) { return Parameter(definition, true); }
    Parameter(const Parameter& other) : Parameter(other, other.HoldsReference()) {}
    Parameter(Parameter&& other) noexcept;
    Parameter& operator=(const Parameter& other);
    Parameter& operator=(Parameter&& other) noexcept;
    ~Parameter() override { Reset(); }

    OwnerPtr<IParameter> Clone() const override;
    std::wstring GetName() const override;
    UniIdentity GetParameterDefinitionUid() const override;
    const IParameterDefinition* GetParameterDefinition() const override { return GetDefinition(); }
    bool IsValidParameter() const override { return m_definition != 0; }
    const IParameterValueStorage* GetParameterValueStorage() const override { return GetDefinition(); }
    int GetParameterStorageType() const;

    bool GetValueAsBool() const override;
    int GetValueAsInt() const override;
    double GetValueAsDouble() const override;
    std::wstring GetValueAsString() const override;
    void SetValueAsBool(bool value) override;
    void SetValueAsInt(int value) override;
    void SetValueAsDouble(double value) override;
    void SetValueAsString(const std::wstring& value) override;
    bool IsEqual(const IParameter& other) const override;

    // Takes the value of `other`, converted to this parameter's storage type.
    void AssignValueFrom(const IParameter& other);
    // Sets the value of a text parameter, sharing the text's storage; false for another storage type.
    bool SetText(const SharedText& text);
    const ParameterDefinition* GetDefinition() const
    {
        return reinterpret_cast<const ParameterDefinition*>(m_definition & ~kFlags);
    }

private:
    // Flags in the low bits of the definition's address. The value's kind is kept here too, so
    // that letting go of a parameter never reads its definition: an element's parameters may
    // be dropped after their library (a model that failed to load).
    static constexpr std::uintptr_t kHoldsReference = 1;
    static constexpr std::uintptr_t kHoldsText = 2;
    static constexpr std::uintptr_t kFlags = kHoldsReference | kHoldsText;
    static_assert(alignof(ParameterDefinition) > kFlags, "the flags need the low bits of the address");

    Parameter(const ParameterDefinition* definition, bool holdReference);
    Parameter(const Parameter& other, bool holdReference);
    bool HoldsReference() const { return (m_definition & kHoldsReference) != 0; }
    bool HoldsText() const { return (m_definition & kHoldsText) != 0; }
    // Back to the invalid parameter, letting go of the text and the reference.
    void Reset() noexcept;
    // Takes the definition, reference and value of `other`, which this parameter was reset to
    // hold nothing; `other` is left invalid.
    void TakeFrom(Parameter& other) noexcept;

    // The definition's address and the flags.
    std::uintptr_t m_definition = 0;
    union
    {
        double m_number = 0.0; // bool, int and double values
        SharedText m_text;     // text values
    };
};

} // namespace tolv
