/*
 * Turns an element into one value per registered source: a general field, a parameter key or a
 * formula. The Add methods register the sources first; Read then fills a vector with one slot per
 * source. What depends only on type and category is cached, so Read copies those constants and
 * adds what is the element's own. Parameters are looked for on the element and then on its type,
 * by registered definition before plain name. A reader copied from a configured one can read a
 * share of the elements, and AddKeyHits joins its counts before ReportUnusedKeys.
 */
#include "OxDetailListValueReader.h"

#include "BuiltInParameterUniIdentities.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IFamilyType.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OxDetailListEnumTexts.h"
#include "OxDetailListSameUid.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListWarnings.h"

#include <algorithm>

namespace ox
{

namespace
{
// The name the catalogue gives the storey parameter's column.
constexpr const wchar_t* StoreyKey = L"所属楼层";
} // namespace

OxDetailListValueReader::OxDetailListValueReader(const tolv::IDocument& document,
                                                 const IOxDetailListTemplate& detailListTemplate,
                                                 OxDetailListTextPool& texts, OxDetailListWarnings& warnings)
    : m_document(document), m_template(detailListTemplate), m_texts(texts), m_warnings(warnings)
{
}

// Takes over the sources, keys and formulas but not the caches: those hold ids of the other
// reader's text pool and pointers to its category states. The hit counts start at zero, one per
// key, ready to be added up by AddKeyHits.
OxDetailListValueReader::OxDetailListValueReader(const OxDetailListValueReader& configured,
                                                 OxDetailListTextPool& texts, OxDetailListWarnings& warnings)
    : m_document(configured.m_document), m_template(configured.m_template), m_texts(texts),
      m_warnings(warnings), m_sources(configured.m_sources), m_elementSources(configured.m_elementSources),
      m_keys(configured.m_keys), m_keyHits(configured.m_keys.size(), 0), m_formulas(configured.m_formulas)
{
}

OxDetailListValueReader::~OxDetailListValueReader() = default;

std::size_t OxDetailListValueReader::AddSource(SourceKind kind, const std::wstring& key, std::size_t index)
{
    // Kind and key together identify a source. Asking for the same pair again returns the first
    // slot, and `index` is then ignored.
    for (std::size_t s = 0; s < m_sources.size(); ++s)
        if (m_sources[s].kind == kind && m_sources[s].key == key)
            return s;
    return PushSource(kind, key, index);
}

std::size_t OxDetailListValueReader::PushSource(SourceKind kind, const std::wstring& key, std::size_t index)
{
    m_sources.push_back({kind, key, index});
    // These three kinds need the element itself and are read for each one; the others are answered
    // by ConstantOf. Slots are appended in rising order, which keeps formulas behind their
    // operands.
    if (kind == SourceKind::Parameter || kind == SourceKind::FlowSection || kind == SourceKind::Formula)
        m_elementSources.push_back(m_sources.size() - 1);
    m_types.Clear(); // their constants cover the earlier sources only
    return m_sources.size() - 1;
}

std::size_t OxDetailListValueReader::AddKeySource(const std::wstring& key)
{
    static const std::pair<const wchar_t*, SourceKind> generalFields[] = {
        {L"数量", SourceKind::Count},        {L"序号", SourceKind::SerialNumber},
        {L"类别", SourceKind::Category},     {L"二级类别", SourceKind::SubCategory},
        {L"族名称", SourceKind::FamilyName}, {L"类型名称", SourceKind::TypeName},
        {L"流水段", SourceKind::FlowSection}};
    // General fields are matched first and by exact text, so a parameter with one of these names
    // cannot be reached as a parameter.
    for (const auto& field : generalFields)
        if (key == field.first)
            return AddSource(field.second, key, 0);
    const auto known = std::find(m_keys.begin(), m_keys.end(), key);
    // For a new key the distance equals the old size of m_keys, which is just the index push_back
    // gives it: with two keys known, the third gets 2.
    const std::size_t index = static_cast<std::size_t>(known - m_keys.begin());
    if (known == m_keys.end())
    {
        m_keys.push_back(key);
        m_keyHits.push_back(0);
        m_categories.clear(); // their lookups cover the earlier keys only
        // A cached definition whose name was no key holds the key count of its time as nameKey.
        // Kept beyond this point, it would match the key just added, which has that very index.
        m_definitions.Clear();
    }
    // A new key is also a new source, so PushSource clears m_types as well and no cached
    // TypeValues keeps a pointer to a category state dropped above.
    return AddSource(SourceKind::Parameter, key, index);
}

std::size_t OxDetailListValueReader::AddFormulaSource(const std::wstring& formulaName)
{
    // A formula that failed is stored under the kind Nothing and is not found here. It is tried
    // again, and AddSource then returns its old slot.
    for (std::size_t s = 0; s < m_sources.size(); ++s)
        if (m_sources[s].kind == SourceKind::Formula && m_sources[s].key == formulaName)
            return s;
    const auto& parameters = m_template.GetParameters();
    const auto registered =
        std::find_if(parameters.begin(), parameters.end(),
                     [&](const auto& p)
                     { return p.kind == OxDetailListTemplateParameter::Formula && p.name == formulaName; });
    if (registered == parameters.end())
    {
        m_warnings.Add(L"模板中没有公式参数“" + formulaName + L"”");
        // The slot stays valid for the column that asked for it and reads as empty for each
        // element.
        return AddSource(SourceKind::Nothing, formulaName, 0);
    }
    FormulaState state;
    state.name = formulaName;
    std::wstring message;
    if (!state.formula.Compile(registered->expression, message))
    {
        m_warnings.Add(L"公式参数“" + formulaName + L"”有误：" + message);
        return AddSource(SourceKind::Nothing, formulaName, 0);
    }
    // Operands come first, so that reading the sources in order has them ready.
    for (const std::wstring& name : state.formula.GetParameterNames())
        state.operands.push_back(AddKeySource(name));
    m_formulas.push_back(std::move(state));
    // The index of a formula source points into m_formulas, whereas that of a parameter source
    // points into m_keys.
    return PushSource(SourceKind::Formula, formulaName, m_formulas.size() - 1);
}

bool OxDetailListValueReader::IsCount(std::size_t source) const
{
    return m_sources[source].kind == SourceKind::Count;
}

bool OxDetailListValueReader::IsSerialNumber(std::size_t source) const
{
    return m_sources[source].kind == SourceKind::SerialNumber;
}

OxDetailListBuildingOrder::Kind OxDetailListValueReader::BuildingOrderOf(std::size_t source) const
{
    const Source& s = m_sources[source];
    if (s.kind == SourceKind::FlowSection)
        return OxDetailListBuildingOrder::Kind::FlowSection;
    if (s.kind == SourceKind::Category)
        return OxDetailListBuildingOrder::Kind::Category;
    if (s.kind == SourceKind::SubCategory)
        return OxDetailListBuildingOrder::Kind::SubCategory;
    if (s.kind != SourceKind::Parameter)
        return OxDetailListBuildingOrder::Kind::None;
    const auto& parameters = m_template.GetParameters();
    // A column is ordered as storeys either because the template binds its name to the storey
    // definition or because it bears the catalogue's name.
    const bool registeredAsStorey = std::any_of(
        parameters.begin(), parameters.end(),
        [&](const auto& p)
        { return p.name == s.key && p.definitionUid == BuiltInParameterUniIdentities::PARAM_STOREY; });
    return registeredAsStorey || s.key == StoreyKey ? OxDetailListBuildingOrder::Kind::Storey
                                                    : OxDetailListBuildingOrder::Kind::None;
}

OxDetailListBuildingOrder::CategoryTexts
OxDetailListValueReader::TextsOfCategory(const tolv::UniIdentity& categoryUid)
{
    const CategoryState& state = StateOf(categoryUid);
    return {m_texts.GetText(state.categoryName), m_texts.GetText(state.subCategoryName)};
}

std::uint32_t OxDetailListValueReader::NameOfCategory(const tolv::UniIdentity& categoryUid) const
{
    // Text id 0 is the empty text, so a missing library or an unknown category shows as a blank.
    const tolv::ICategoryLibrary* library = tolv::ICategoryLibrary::Get(&m_document);
    const tolv::ICategory* category = library ? library->GetCategory(categoryUid) : nullptr;
    return category ? m_texts.Intern(category->GetName()) : 0;
}

std::uint32_t OxDetailListValueReader::UidIdOf(const tolv::UniIdentity& uid)
{
    // 0 is kept for an invalid uid, so valid ones must count from 1.
    if (!uid.IsValid())
        return 0;
    // emplace leaves an existing entry alone, so a known uid gets its old id back and the offered
    // number is dropped; the third distinct uid gets 3. The small ids make the comparison per
    // parameter and key cheap.
    return m_uidIds.emplace(uid, static_cast<std::uint32_t>(m_uidIds.size() + 1)).first->second;
}

OxDetailListValueReader::Lookup OxDetailListValueReader::MakeLookup(const tolv::UniIdentity& categoryUid,
                                                                    const std::wstring& key)
{
    Lookup lookup;
    const auto& parameters = m_template.GetParameters();
    const auto forCategory = std::find_if(parameters.begin(), parameters.end(),
                                          [&](const auto& p)
                                          {
                                              return p.kind == OxDetailListTemplateParameter::Category &&
                                                     p.categoryUid == categoryUid && p.name == key;
                                          });
    const auto forAll = std::find_if(
        parameters.begin(), parameters.end(),
        [&](const auto& p) { return p.kind == OxDetailListTemplateParameter::Plain && p.name == key; });
    // The registration for the category goes before the plain one, but only if it names a valid
    // definition; otherwise the plain one decides.
    if (forCategory != parameters.end() && forCategory->definitionUid.IsValid())
        lookup.definitionUid = forCategory->definitionUid;
    else if (forAll != parameters.end())
        lookup.definitionUid = forAll->definitionUid;
    // An id of 0 here marks a key that is looked up by name already in the first pass.
    lookup.definition = UidIdOf(lookup.definitionUid);
    lookup.showsEnumText = OxDetailListEnumTexts::IsEnumName(key) ||
                           OxDetailListEnumTexts::IsEnumDefinition(lookup.definitionUid);
    return lookup;
}

OxDetailListValueReader::CategoryState& OxDetailListValueReader::StateOf(const tolv::UniIdentity& categoryUid)
{
    // The category found last is tried first. The size test is needed because AddKeySource may
    // have emptied m_categories since.
    if (m_lastCategory < m_categories.size() &&
        OxDetailListSameUid(m_categories[m_lastCategory].first, categoryUid))
        return *m_categories[m_lastCategory].second;
    // The member itself is the loop counter. On a hit it stays at the entry found; on a miss it
    // ends at the old size, the index that the entry appended below receives.
    for (m_lastCategory = 0; m_lastCategory < m_categories.size(); ++m_lastCategory)
        if (OxDetailListSameUid(m_categories[m_lastCategory].first, categoryUid))
            return *m_categories[m_lastCategory].second;
    // Held by pointer so that its address stays the same while m_categories grows; TypeValues
    // refers to it by that address.
    auto state = std::make_unique<CategoryState>();
    const tolv::ICategoryLibrary* library = tolv::ICategoryLibrary::Get(&m_document);
    const tolv::UniIdentity top =
        library ? library->GetTopCategoryUid(categoryUid) : tolv::UniIdentity::InvalidUid;
    // A category below a top one shows the top's name as category and its own as subcategory. A
    // top category, or one for which no top is known, shows its own name and an empty subcategory.
    state->categoryName = NameOfCategory(top.IsValid() ? top : categoryUid);
    state->subCategoryName = top.IsValid() && top != categoryUid ? NameOfCategory(categoryUid) : 0;
    for (const std::wstring& key : m_keys)
    {
        state->lookups.push_back(MakeLookup(categoryUid, key));
        // Lets Read leave out the second pass when no key of this category is bound to a
        // definition.
        state->anyByDefinition = state->anyByDefinition || state->lookups.back().definition != 0;
    }
    m_categories.emplace_back(categoryUid, std::move(state));
    return *m_categories.back().second;
}

// Looked up by the type's id: the document's own lookup is a hash map of every element.
OxDetailListValueReader::TypeState&
OxDetailListValueReader::TypeOf(const tolv::IElementBasicInformation& information)
{
    return m_types.FindOrAdd(information.GetTypeElementId(),
                             [&]
                             {
                                 TypeState type;
                                 // May be null for an element without a type; Named and ReadKeys
                                 // test for it.
                                 type.element = information.GetTypeElement();
                                 return type;
                             });
}

// Names are read when a column shows them: a family may be found only by a walk of the document.
const OxDetailListValueReader::TypeState& OxDetailListValueReader::Named(TypeState& type)
{
    if (type.named)
        return type;
    // Set before the reading, so a type without an element or information is not tried again.
    type.named = true;
    const tolv::IElementBasicInformation* information =
        type.element ? type.element->GetBasicInformation() : nullptr;
    if (information)
    {
        type.typeName = m_texts.Intern(information->GetName());
        type.familyName = FamilyNameOf(*information);
    }
    return type;
}

std::uint32_t OxDetailListValueReader::FamilyNameOf(const tolv::IElementBasicInformation& typeInformation)
{
    // A type may name its family as its own type element; otherwise the family is the one
    // with a family type of the type's name.
    const tolv::IElement* family = typeInformation.GetTypeElement();
    const tolv::IElementBasicInformation* familyInformation =
        tolv::quick_cast<tolv::IFamily>(family) ? family->GetBasicInformation() : nullptr;
    if (familyInformation)
        return m_texts.Intern(familyInformation->GetName());
    if (!m_familiesByTypeName)
    {
        // Built on first need by one walk over the document; later types only look up. It is not
        // refreshed, so the families must stay as they are while the reader is in use.
        m_familiesByTypeName = std::make_unique<std::unordered_map<std::wstring, std::wstring>>();
        for (const tolv::IElement* element : m_document.GetAllElements())
        {
            const auto* candidate = tolv::quick_cast<tolv::IFamily>(element);
            const tolv::IElementBasicInformation* information =
                candidate ? element->GetBasicInformation() : nullptr;
            if (!information)
                continue;
            // emplace keeps the entry that is there, so when two families have a type of the same
            // name, the family met first gives the name.
            for (const tolv::IFamilyType* familyType : candidate->GetFamilyTypes())
                if (familyType)
                    m_familiesByTypeName->emplace(familyType->GetName(), information->GetName());
        }
    }
    const auto found = m_familiesByTypeName->find(typeInformation.GetName());
    return found != m_familiesByTypeName->end() ? m_texts.Intern(found->second) : 0;
}

OxDetailListValue OxDetailListValueReader::Convert(const tolv::IParameter& parameter,
                                                   const Definition& definition, const Lookup& lookup)
{
    const int storageType = definition.storageType;
    // A text parameter shows its own text even under an enumeration's name; only other storage is
    // translated.
    if (lookup.showsEnumText && storageType != tolv::PST_String)
    {
        std::wstring text;
        if (OxDetailListEnumTexts::GetText(parameter.GetValueAsInt(), text))
            return OxDetailListValue::OfText(m_texts.Intern(text));
        // A number without a name leaves the value empty instead of showing the bare number. Being
        // empty, the slot may still be filled from the type or by the next pass.
        m_warnings.Add(L"参数“" + parameter.GetName() + L"”的值" +
                       std::to_wstring(parameter.GetValueAsInt()) + L"没有对应的名称");
        return OxDetailListValue();
    }
    switch (storageType)
    {
    case tolv::PST_String:
        return OxDetailListValue::OfText(m_texts.Intern(parameter.GetValueAsString()));
    case tolv::PST_Bool:
    case tolv::PST_Int:
    case tolv::PST_Double:
        // One Number kind serves all three storages, since a double holds every 32-bit integer
        // exactly.
        return OxDetailListValue::OfNumber(parameter.GetValueAsDouble());
    default:
        return OxDetailListValue();
    }
}

const OxDetailListValueReader::Definition&
OxDetailListValueReader::DefinitionOf(const tolv::IParameter& parameter)
{
    // Cached per definition, so the search through the keys and the uid map is not repeated for
    // every parameter of every element. This relies on parameters of one definition sharing name,
    // uid and storage type.
    return m_definitions.FindOrAdd(
        parameter.GetParameterDefinition(),
        [&]
        {
            const std::wstring name = parameter.GetName();
            const tolv::IParameterValueStorage* storage = parameter.GetParameterValueStorage();
            // A name that is no key gets m_keys.size() as nameKey, which equals no index the
            // callers ask for.
            return Definition{
                UidIdOf(parameter.GetParameterDefinitionUid()),
                static_cast<std::size_t>(std::find(m_keys.begin(), m_keys.end(), name) - m_keys.begin()),
                storage ? storage->GetParameterStorageType() : tolv::PST_None};
        });
}

void OxDetailListValueReader::ParametersOf(const tolv::IElement& element, Parameters& parameters)
{
    // The vector is reused from one element to the next, so it must be emptied for an element
    // without parameters; otherwise the previous element's would be read again.
    if (const tolv::IElementParameters* own = element.GetElementParameters())
        own->FillAllParameters(parameters);
    else
        parameters.clear();
}

// The first parameter of the key's name decides, as a lookup by name would.
void OxDetailListValueReader::ReadByName(const Parameters& parameters, std::size_t key, const Lookup& lookup,
                                         OxDetailListValue& value)
{
    for (const tolv::IParameter* parameter : parameters)
    {
        const Definition& definition = DefinitionOf(*parameter);
        if (definition.nameKey == key)
        {
            // The search ends here even if the conversion gives an empty value; a second parameter
            // of the same name is not tried.
            value = Convert(*parameter, definition, lookup);
            return;
        }
    }
}

void OxDetailListValueReader::ReadParameters(const Parameters& parameters, const CategoryState& category,
                                             Pass pass, std::vector<OxDetailListValue>& values)
{
    // The Registered pass looks for keys with a definition by that definition and for the others
    // by name. The ByName pass then tries by name only those keys with a definition that are still
    // empty. Filled slots are left alone, so whatever was read earlier takes precedence.
    bool needsUidScan = false;
    for (std::size_t k = 0; k < m_keys.size(); ++k)
    {
        if (values[k].kind != OxDetailListValue::Empty)
            continue;
        const bool byDefinition = category.lookups[k].definition != 0;
        if (pass == Pass::Registered && byDefinition)
            needsUidScan = true;
        else if (pass == Pass::Registered || byDefinition)
            ReadByName(parameters, k, category.lookups[k], values[k]);
    }
    if (!needsUidScan)
        return;
    // One scan of the parameters serves several keys together; there is no early exit on a match,
    // because two keys may be bound to the same definition.
    for (const tolv::IParameter* parameter : parameters)
    {
        const Definition& definition = DefinitionOf(*parameter);
        for (std::size_t k = 0; k < m_keys.size(); ++k)
            if (values[k].kind == OxDetailListValue::Empty &&
                category.lookups[k].definition == definition.uid)
                values[k] = Convert(*parameter, definition, category.lookups[k]);
    }
}

OxDetailListValueReader::TypeValues& OxDetailListValueReader::ValuesOf(TypeState& type,
                                                                       const CategoryState& category)
{
    // Values are kept per category as well as per type, because the lookups and category names
    // depend on the category. Comparing addresses is enough, as StateOf keeps one state per
    // category.
    for (TypeValues& entry : type.values)
        if (entry.category == &category)
            return entry;
    // The type's parameters are still unread at this point; ReadType fetches them once an element
    // leaves a key empty.
    TypeValues values{&category, {}, false, {}, {}};
    // One constant per source, in source order, with empty ones for what the element supplies.
    // Read can thus copy the vector whole and overwrite single slots by index.
    for (const Source& source : m_sources)
        values.constants.push_back(ConstantOf(source, category, type));
    type.values.push_back(std::move(values));
    // The reference holds only until another category is added for this type; Read uses it within
    // a single call.
    return type.values.back();
}

OxDetailListValue OxDetailListValueReader::ConstantOf(const Source& source, const CategoryState& category,
                                                      TypeState& type)
{
    switch (source.kind)
    {
    case SourceKind::Count:
        // Each element counts as 1, so adding the column up over several elements gives their
        // number.
        return OxDetailListValue::OfNumber(1.0);
    case SourceKind::Category:
        return OxDetailListValue::OfText(category.categoryName);
    case SourceKind::SubCategory:
        return OxDetailListValue::OfText(category.subCategoryName);
    case SourceKind::FamilyName:
        return OxDetailListValue::OfText(Named(type).familyName);
    case SourceKind::TypeName:
        return OxDetailListValue::OfText(Named(type).typeName);
    // Serial numbers and failed sources stay empty for good here, while parameters, flow sections
    // and formulas are filled in later by ReadElementSources.
    default:
        return OxDetailListValue();
    }
}

const OxDetailListValueReader::TypeValues& OxDetailListValueReader::ReadType(const TypeState& type,
                                                                             TypeValues& values)
{
    if (values.parametersRead)
        return values;
    values.parametersRead = true;
    values.registered.assign(m_keys.size(), OxDetailListValue());
    values.byName.assign(m_keys.size(), OxDetailListValue());
    Parameters parameters;
    // type.element must not be null; ReadKeys checks this before it calls.
    ParametersOf(*type.element, parameters);
    // The two passes go to separate vectors because they rank differently. For a key with a
    // definition the order is: element by definition, type by definition, element by name, type by
    // name. One merged vector would let the type's value by name displace the element's.
    ReadParameters(parameters, *values.category, Pass::Registered, values.registered);
    if (values.category->anyByDefinition)
        ReadParameters(parameters, *values.category, Pass::ByName, values.byName);
    return values;
}

void OxDetailListValueReader::ReadKeys(const Parameters& parameters, const TypeState& type,
                                       TypeValues& typeValues, Pass pass)
{
    ReadParameters(parameters, *typeValues.category, pass, m_keyValues);
    const auto isEmpty = [](const OxDetailListValue& v) { return v.kind == OxDetailListValue::Empty; };
    // The type's parameters are read only when the element has left some key empty, and at most
    // once for each type and category.
    if (!type.element || std::none_of(m_keyValues.begin(), m_keyValues.end(), isEmpty))
        return;
    const TypeValues& read = ReadType(type, typeValues);
    const std::vector<OxDetailListValue>& values = pass == Pass::Registered ? read.registered : read.byName;
    // The type only fills gaps; a value of the element's own stays.
    for (std::size_t k = 0; k < m_keys.size(); ++k)
        if (isEmpty(m_keyValues[k]))
            m_keyValues[k] = values[k];
}

OxDetailListValue OxDetailListValueReader::Evaluate(const FormulaState& formula,
                                                    const std::vector<OxDetailListValue>& values)
{
    m_operands.resize(formula.operands.size());
    for (std::size_t i = 0; i < formula.operands.size(); ++i)
    {
        // operands[i] is the source of the formula's i-th parameter name, as AddFormulaSource
        // stored them, and m_operands is handed over in that same order.
        const OxDetailListValue& operand = values[formula.operands[i]];
        // A text that reads as a number is accepted too; GetNumber then writes it straight into
        // m_operands[i].
        const bool isNumber =
            operand.kind == OxDetailListValue::Number ||
            (operand.kind == OxDetailListValue::Text && m_texts.GetNumber(operand.text, m_operands[i]));
        if (operand.kind == OxDetailListValue::Number)
            m_operands[i] = operand.number;
        if (!isNumber)
        {
            m_warnings.Add(L"公式参数“" + formula.name + L"”中的“" + formula.formula.GetParameterNames()[i] +
                           L"”没有数值");
            // The first operand without a number ends the evaluation with an empty value, rather
            // than counting it as 0.
            return OxDetailListValue();
        }
    }
    double result = 0.0;
    if (formula.formula.Evaluate(m_operands, result))
        return OxDetailListValue::OfNumber(result);
    m_warnings.Add(L"公式参数“" + formula.name + L"”出现除以零");
    return OxDetailListValue();
}

void OxDetailListValueReader::Read(const tolv::IElement& element, std::vector<OxDetailListValue>& values)
{
    const tolv::IElementBasicInformation* information = element.GetBasicInformation();
    if (!information)
    {
        // The vector still gets one slot per source, so callers can index it as usual.
        values.assign(m_sources.size(), OxDetailListValue());
        return;
    }
    const CategoryState& category = StateOf(information->GetCategoryUid());
    TypeState& type = TypeOf(*information);
    TypeValues& typeValues = ValuesOf(type, category);
    // The values of the previous element must go first, since ReadParameters passes over every
    // slot that is already filled.
    m_keyValues.assign(m_keys.size(), OxDetailListValue());
    ParametersOf(element, m_elementParameters);
    ReadKeys(m_elementParameters, type, typeValues, Pass::Registered);
    if (category.anyByDefinition)
        ReadKeys(m_elementParameters, type, typeValues, Pass::ByName);
    // Counts the elements for which the key had a value, whether from the element or its type; the
    // comparison adds 0 or 1.
    for (std::size_t k = 0; k < m_keys.size(); ++k)
        m_keyHits[k] += m_keyValues[k].kind != OxDetailListValue::Empty;
    // The constants are in place before the formulas run, so a formula may use a general field:
    // one with the count as operand finds 1 there.
    values = typeValues.constants;
    ReadElementSources(*information, values);
}

// In source order: a formula's operands are read before it.
void OxDetailListValueReader::ReadElementSources(const tolv::IElementBasicInformation& information,
                                                 std::vector<OxDetailListValue>& values)
{
    for (const std::size_t s : m_elementSources)
    {
        const Source& source = m_sources[s];
        switch (source.kind)
        {
        case SourceKind::FlowSection:
            values[s] = OxDetailListValue::OfText(m_texts.Intern(information.GetFlowSectionName()));
            break;
        case SourceKind::Parameter:
            // A parameter source takes the value that both passes have settled for its key;
            // several elements' worth of lookup work is already behind it.
            values[s] = m_keyValues[source.index];
            break;
        case SourceKind::Formula:
            values[s] = Evaluate(m_formulas[source.index], values);
            break;
        // PushSource puts only the three kinds above into m_elementSources.
        default:
            break;
        }
    }
}

void OxDetailListValueReader::AddKeyHits(const OxDetailListValueReader& part)
{
    // `part` must have been copied from this reader after the last key was registered, so that the
    // same k means the same key in both.
    for (std::size_t k = 0; k < m_keys.size(); ++k)
        m_keyHits[k] += part.m_keyHits[k];
}

void OxDetailListValueReader::ReportUnusedKeys()
{
    // Belongs after the last AddKeyHits, because a key may have values in one part only. If no
    // element was read, every key is reported.
    for (std::size_t k = 0; k < m_keys.size(); ++k)
        if (m_keyHits[k] == 0)
            m_warnings.Add(L"统计的构件都没有参数“" + m_keys[k] + L"”");
}

} // namespace ox
