/*
 * Checks that the references in a loaded document lead somewhere sensible, without changing the
 * document. CheckCategories needs the full category list, and CheckElements needs the elements
 * with their external objects, since both follow references forwards as well as backwards. The
 * checks for a single element put their finding into a text, to which CheckElements adds the place
 * before it stops at the first fault. Places are numbered by position in the document's own lists,
 * so they match the file only while those lists keep its order.
 */
#include "ModelFileReferenceCheck.h"

#include "Document.h"
#include "ElementKindName.h"
#include "ILevel.h"
#include "ModelFilePlace.h"
#include "StringUtil.h"

namespace tolv
{

namespace
{
std::wstring Wide(const char* text)
{
    return StringUtil::ToWString(text);
}

std::wstring IdText(const ElementId& id)
{
    return std::to_wstring(id.AsInt64());
}

bool Fail(const ModelFilePlace& place, const std::wstring& what, std::wstring& error)
{
    error = Wide(place.ToString().c_str()) + L": " + what;
    return false;
}

// The kind of element an element of this kind has as its type; the kind itself for none.
ElementKind TypeKindOf(ElementKind kind)
{
    switch (kind)
    {
    case ElementKind::Instance:
        return ElementKind::InstanceType;
    case ElementKind::InstanceType:
        return ElementKind::Family;
    // The other kinds have no type, and getting the same kind back is how CheckType recognises
    // them.
    default:
        return kind;
    }
}
} // namespace

bool ModelFileReferenceCheck::CheckCategories(std::wstring& error) const
{
    const ICategoryLibrary& library = m_document.GetCategoryLibrary();
    const std::vector<const ICategory*> categories = library.GetAllCategories();
    const ModelFilePlace list("categories");
    for (std::size_t i = 0; i < categories.size(); ++i)
    {
        const ModelFilePlace entry(list, static_cast<int>(i));
        const ModelFilePlace place(entry, "parent");
        // A top category is its own parent; every chain of parents must end at one.
        const ICategory* category = categories[i];
        // Follows the parents upwards until a category names itself. A sound chain among n
        // categories takes at most n - 1 steps, so reaching step n proves a circle. With two
        // categories that name each other, steps 0 and 1 go there and back, and step 2 reports it.
        for (std::size_t step = 0; category->GetParentUid() != category->GetUid(); ++step)
        {
            // The missing parent may belong to a category further up the chain: the message names
            // the missing identity, while the place is that of the category where the walk began.
            const ICategory* parent = library.GetCategory(category->GetParentUid());
            if (!parent)
                return Fail(place,
                            L"no category " + category->GetParentUid().GetGuidString() + L" in the model",
                            error);
            if (step == categories.size())
                return Fail(place,
                            L"the parents of category " + categories[i]->GetName() + L" go round in a circle",
                            error);
            category = parent;
        }
    }
    return true;
}

bool ModelFileReferenceCheck::CheckElements(std::wstring& error) const
{
    const std::vector<Element*>& elements = m_document.GetOrderedElements();
    const ModelFilePlace list("elements");
    // Neighbouring elements mostly share their category and storey: each is looked up once per run.
    UniIdentity known;
    ElementId storeyChecked;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const Element& element = *elements[i];
        const ModelFilePlace place(list, static_cast<int>(i));
        std::wstring what;
        // An identity equal to the one before has already been found and needs no look-up. It is
        // remembered only after passing, as a failure leaves the method.
        if (element.GetCategoryUid() != known &&
            !m_document.GetCategoryLibrary().GetCategory(element.GetCategoryUid()))
            return Fail(ModelFilePlace(place, "category"),
                        L"no category " + element.GetCategoryUid().GetGuidString() + L" in the model", error);
        known = element.GetCategoryUid();
        // Checked for each element without such a shortcut, because the answer depends on the
        // element's own id and kind as well as on the type id.
        if (!CheckType(element, what))
            return Fail(ModelFilePlace(place, "type"), what, error);
        if (element.GetState().levelId != storeyChecked && !CheckStorey(element, what))
            return Fail(ModelFilePlace(place, "level"), what, error);
        storeyChecked = element.GetState().levelId;
        if (!CheckLinked(element, what))
            return Fail(ModelFilePlace(place, "linked"), what, error);
    }
    return true;
}

// Returns null and fills in the message when no element has the id. Callers must keep that message
// and not write over it.
const Element* ModelFileReferenceCheck::Target(const ElementId& id, std::wstring& what) const
{
    const Element* target = m_document.FindElement(id);
    if (!target)
        what = L"no element " + IdText(id) + L" in the model";
    return target;
}

// An unset type is accepted. Otherwise an instance needs an instanceType and an instanceType needs
// a family: if instance 12 names element 5 and that is a family, the message says that 5 is of
// kind family, not instanceType.
bool ModelFileReferenceCheck::CheckType(const Element& element, std::wstring& what) const
{
    const ElementId& typeId = element.GetState().typeId;
    if (!typeId.IsValid())
        return true;
    // Tested before the kinds, so that an element naming itself gets this message and not one
    // about a wrong kind.
    if (typeId == element.GetId())
    {
        what = L"element " + IdText(typeId) + L" is its own type";
        return false;
    }
    const ElementKind expected = TypeKindOf(element.GetKind());
    if (expected == element.GetKind())
    {
        what = L"an element of kind " + Wide(ElementKindName(element.GetKind())) + L" has no type";
        return false;
    }
    const Element* type = Target(typeId, what);
    if (type && type->GetKind() != expected)
        what = L"element " + IdText(typeId) + L" is of kind " + Wide(ElementKindName(type->GetKind())) +
               L", not " + Wide(ElementKindName(expected));
    return type && type->GetKind() == expected;
}

// What makes an element a storey is an external object that is an ox::ILevel, not its element
// kind. The objects must therefore be loaded before this runs.
bool ModelFileReferenceCheck::CheckStorey(const Element& element, std::wstring& what) const
{
    const ElementId& levelId = element.GetState().levelId;
    if (!levelId.IsValid())
        return true;
    const Element* storey = Target(levelId, what);
    if (storey && !quick_cast<ox::ILevel>(storey->GetExternalObject()))
        what = L"element " + IdText(levelId) + L" is not a storey";
    return storey && quick_cast<ox::ILevel>(storey->GetExternalObject());
}

// A link may lead to an element of whatever kind, as long as it exists and is not the element
// itself.
bool ModelFileReferenceCheck::CheckLinked(const Element& element, std::wstring& what) const
{
    const ElementId& linkedId = element.GetState().linkedId;
    if (!linkedId.IsValid())
        return true;
    if (linkedId == element.GetId())
    {
        what = L"element " + IdText(linkedId) + L" links to itself";
        return false;
    }
    return Target(linkedId, what) != nullptr;
}

} // namespace tolv
