#pragma once

#include "ElementId.h"
#include "OxDetailListBuildingOrder.h"
#include "OxDetailListFormula.h"
#include "OxDetailListRecentMap.h"
#include "OxDetailListValue.h"
#include "UniIdentity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolv
{
class IDocument;
class IElement;
class IElementBasicInformation;
class IElementParameters;
class IParameter;
class IParameterDefinition;
} // namespace tolv

namespace ox
{

class IOxDetailListTemplate;
class OxDetailListTextPool;
class OxDetailListWarnings;

// Reads what the cells of a table show for one element. A key names a general field
// ("数量", "类别", "二级类别", "族名称", "类型名称", "流水段", "序号") or a parameter: the
// element's own, else its type's, found by the definition the template registered for the
// name in the element's category (or for every category); where neither has that definition,
// or none is registered, by the name. A formula parameter of the template computes its value
// from other keys.
class OxDetailListValueReader
{
public:
    OxDetailListValueReader(const tolv::IDocument& document, const IOxDetailListTemplate& detailListTemplate,
                            OxDetailListTextPool& texts, OxDetailListWarnings& warnings);
    // A reader of the same sources for a part of the elements read beside the others: its own
    // texts (a copy of the configured reader's pool) and warnings, its own caches.
    OxDetailListValueReader(const OxDetailListValueReader& configured, OxDetailListTextPool& texts,
                            OxDetailListWarnings& warnings);
    ~OxDetailListValueReader();

    // The source of the values of a key (source kind 1) or of a formula (source kind 2);
    // equal ones are shared.
    std::size_t AddKeySource(const std::wstring& key);
    std::size_t AddFormulaSource(const std::wstring& formulaName);
    std::size_t GetSourceCount() const { return m_sources.size(); }
    bool IsCount(std::size_t source) const;
    bool IsSerialNumber(std::size_t source) const;
    // Storey for a key registered as the storey parameter (or named "所属楼层"), flow section
    // for the general field "流水段", category and sub-category for "类别" and "二级类别".
    OxDetailListBuildingOrder::Kind BuildingOrderOf(std::size_t source) const;
    // What "类别" and "二级类别" show for the elements of the category.
    OxDetailListBuildingOrder::CategoryTexts TextsOfCategory(const tolv::UniIdentity& categoryUid);

    // values[s] becomes the element's value of source s.
    void Read(const tolv::IElement& element, std::vector<OxDetailListValue>& values);
    // Counts the parameters a part's reader found as found here.
    void AddKeyHits(const OxDetailListValueReader& part);
    // Warns about the parameters that no element read had.
    void ReportUnusedKeys();

private:
    enum class SourceKind
    {
        Count,
        SerialNumber,
        Category,
        SubCategory,
        FamilyName,
        TypeName,
        FlowSection,
        Parameter,
        Formula,
        Nothing
    };
    struct Source
    {
        SourceKind kind;
        std::wstring key;
        std::size_t index; // of the parameter key or the formula
    };
    struct FormulaState
    {
        std::wstring name;
        OxDetailListFormula formula;
        std::vector<std::size_t> operands; // sources, one per formula name
    };
    // How one parameter key is found in the elements of one category.
    struct Lookup
    {
        tolv::UniIdentity definitionUid; // invalid: by name
        std::uint32_t definition = 0;    // its UidIdOf
        bool showsEnumText = false;
    };
    struct CategoryState
    {
        std::uint32_t categoryName = 0;
        std::uint32_t subCategoryName = 0;
        std::vector<Lookup> lookups; // per parameter key
        bool anyByDefinition = false;
    };
    // A key with a registered definition is looked up by it first, on the element and then on
    // its type; only where neither has it, by the key's name, on the element and then its type.
    enum class Pass
    {
        Registered,
        ByName
    };
    // What the instances of a type in one category show alike, and the type's parameter values
    // as they look them up (read when an instance lacks a key).
    struct TypeValues
    {
        const CategoryState* category;
        std::vector<OxDetailListValue> constants; // per source; empty where elements differ
        bool parametersRead = false;
        std::vector<OxDetailListValue> registered;
        std::vector<OxDetailListValue> byName;
    };
    // What a type gives its instances: its names, and its parameter values as the instances
    // of each category look them up.
    struct TypeState
    {
        const tolv::IElement* element = nullptr;
        bool named = false;
        std::uint32_t typeName = 0;
        std::uint32_t familyName = 0;
        std::vector<TypeValues> values;
    };
    // A parameter's name, definition and storage type are its definition's, so they are
    // found once per definition.
    struct Definition
    {
        std::uint32_t uid;   // UidIdOf its definition's uid
        std::size_t nameKey; // the key of the parameter's name, or m_keys.size()
        int storageType;
    };
    using Parameters = std::vector<const tolv::IParameter*>;

    std::size_t AddSource(SourceKind kind, const std::wstring& key, std::size_t index);
    std::size_t PushSource(SourceKind kind, const std::wstring& key, std::size_t index);
    CategoryState& StateOf(const tolv::UniIdentity& categoryUid);
    Lookup MakeLookup(const tolv::UniIdentity& categoryUid, const std::wstring& key);
    // Small numbers for the uids of definitions (0 for the invalid one): cheaper to compare.
    std::uint32_t UidIdOf(const tolv::UniIdentity& uid);
    TypeState& TypeOf(const tolv::IElementBasicInformation& information);
    const TypeState& Named(TypeState& type);
    std::uint32_t FamilyNameOf(const tolv::IElementBasicInformation& typeInformation);
    TypeValues& ValuesOf(TypeState& type, const CategoryState& category);
    OxDetailListValue ConstantOf(const Source& source, const CategoryState& category, TypeState& type);
    const TypeValues& ReadType(const TypeState& type, TypeValues& values);
    const Definition& DefinitionOf(const tolv::IParameter& parameter);
    static void ParametersOf(const tolv::IElement& element, Parameters& parameters);
    void ReadByName(const Parameters& parameters, std::size_t key, const Lookup& lookup,
                    OxDetailListValue& value);
    void ReadParameters(const Parameters& parameters, const CategoryState& category, Pass pass,
                        std::vector<OxDetailListValue>& values);
    void ReadKeys(const Parameters& parameters, const TypeState& type, TypeValues& typeValues, Pass pass);
    void ReadElementSources(const tolv::IElementBasicInformation& information,
                            std::vector<OxDetailListValue>& values);
    OxDetailListValue Convert(const tolv::IParameter& parameter, const Definition& definition,
                              const Lookup& lookup);
    OxDetailListValue Evaluate(const FormulaState& formula, const std::vector<OxDetailListValue>& values);
    std::uint32_t NameOfCategory(const tolv::UniIdentity& categoryUid) const;

    const tolv::IDocument& m_document;
    const IOxDetailListTemplate& m_template;
    OxDetailListTextPool& m_texts;
    OxDetailListWarnings& m_warnings;
    std::vector<Source> m_sources;
    std::vector<std::size_t> m_elementSources; // those not alike for a type's instances
    std::vector<std::wstring> m_keys;
    std::vector<std::size_t> m_keyHits;
    std::vector<FormulaState> m_formulas;
    // A few dozen categories at most: a plain list, the last one found first.
    std::vector<std::pair<tolv::UniIdentity, std::unique_ptr<CategoryState>>> m_categories;
    std::size_t m_lastCategory = 0;
    OxDetailListRecentMap<tolv::ElementId, TypeState> m_types; // by type element id
    OxDetailListRecentMap<const tolv::IParameterDefinition*, Definition> m_definitions;
    std::unordered_map<tolv::UniIdentity, std::uint32_t, tolv::UniIdentityHash> m_uidIds;
    // Family names by the names of their family types; read from the document when first needed.
    std::unique_ptr<std::unordered_map<std::wstring, std::wstring>> m_familiesByTypeName;
    std::vector<OxDetailListValue> m_keyValues;
    std::vector<double> m_operands;
    Parameters m_elementParameters; // kept from element to element
};

} // namespace ox
