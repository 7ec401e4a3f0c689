/*
 * Builds the small model that the platform tests work on and offers helpers to read it.
 * CreateTestDocument first registers the categories and definitions, then creates storeys, the
 * wall type, walls, the door family, the link and an element with unknown external data. The order
 * matters, because later elements take their ids from earlier ones. The identities are fixed
 * numbers, so tests can look up the same categories and parameters in any document built here.
 */
#include "TestDocument.h"

#include "ICategoryLibrary.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "ILinkElementProxy.h"
#include "IParameter.h"
#include "IParameterDefinitionLibrary.h"
#include "IParameterValueStorage.h"
#include "Level.h"
#include "ModelFile.h"
#include "UnknownExternalObject.h"

namespace platformtest
{

namespace
{
// Just the first GUID field varies: Uid(10) starts with 0xA000000A. Two constants given the same
// number would be the same identity.
tolv::UniIdentity Uid(std::uint32_t n)
{
    return tolv::UniIdentity(tolv::GUID{0xA0000000u + n, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}});
}

// Takes the value as text whatever the storage type, so numbers must be written as strings by the
// caller.
void AddParameter(tolv::IElement* element, const tolv::UniIdentity& uid, const std::wstring& name,
                  int storage, const std::wstring& value)
{
    tolv::OwnerPtr<tolv::IParameter> parameter = tolv::IParameter::Create(uid, name, storage);
    parameter->SetValueAsString(value);
    element->GetElementParameters()->AddParameter(parameter.get());
}

void AddWallParameters(tolv::IElement* wall, double volume, int grade)
{
    // to_wstring writes six decimals, so 1.25 is handed on as "1.250000".
    AddParameter(wall, Uids::Volume, L"体积", tolv::PST_Double, std::to_wstring(volume));
    AddParameter(wall, Uids::Grade, L"混凝土强度等级", tolv::PST_Int, std::to_wstring(grade));
    AddParameter(wall, Uids::Remark, L"备注", tolv::PST_String, L"墙 \"甲\"");
}
} // namespace

// These are set up by calls at program start. A static initialiser in another source file may run
// earlier and must not use them.
const tolv::UniIdentity Uids::Storey = Uid(1);
const tolv::UniIdentity Uids::Wall = Uid(2);
const tolv::UniIdentity Uids::ShearWall = Uid(3);
const tolv::UniIdentity Uids::Door = Uid(4);
const tolv::UniIdentity Uids::Volume = Uid(10);
const tolv::UniIdentity Uids::Grade = Uid(11);
const tolv::UniIdentity Uids::Remark = Uid(12);
const tolv::UniIdentity Uids::Bearing = Uid(13);

void AddTestLibraries(tolv::IDocument* document)
{
    tolv::ICategoryLibrary* categories = tolv::ICategoryLibrary::Get(document);
    // The third argument repeats the category's own identity, except for ShearWall, which gives
    // Wall.
    categories->AddCategory(Uids::Storey, L"楼层", Uids::Storey);
    categories->AddCategory(Uids::Wall, L"墙", Uids::Wall);
    categories->AddCategory(Uids::ShearWall, L"剪力墙", Uids::Wall);
    categories->AddCategory(Uids::Door, L"门", Uids::Door);
    tolv::IParameterDefinitionLibrary* definitions = tolv::IParameterDefinitionLibrary::Get(document);
    definitions->AddParameterDefinition(Uids::Bearing, L"承重", tolv::PST_Bool,
                                        tolv::UniIdentity::InvalidUid);
}

// The returned pointer carries no ownership; the caller ends the document with IDocumentManager's
// CloseDocument.
tolv::IDocument* CreateTestDocument()
{
    tolv::IDocument* document = tolv::IDocumentManager::Get()->CreateDocument();
    AddTestLibraries(document);
    tolv::IGenericElement* first = document->CreateGenericElement(
        Uids::Storey, L"1F",
        tolv::MakeOwner<ox::Level>(L"1F", 0.0, std::vector<std::wstring>{L"一段", L"二段"}));
    tolv::IGenericElement* second = document->CreateGenericElement(
        Uids::Storey, L"2F", tolv::MakeOwner<ox::Level>(L"2F", 3000.0, std::vector<std::wstring>{L"一段"}));
    // The type shares the ShearWall category with the walls and is created before them, which
    // shifts the walls' positions in a lookup by category.
    tolv::IInstanceType* type = document->CreateInstanceType(Uids::ShearWall, L"剪力墙 200");
    AddParameter(type, Uids::Remark, L"备注", tolv::PST_String, L"类型备注");
    for (int i = 0; i < 3; ++i)
    {
        tolv::IInstance* wall =
            document->CreateInstance(Uids::ShearWall, L"Q" + std::to_wstring(i + 1), type->GetElementId());
        // For i = 0, 1, 2 the walls Q1, Q2, Q3 stand on 1F, 1F, 2F, in sections 一段, 二段, 二段, with
        // volumes 1.25, 2.5, 3.75 and grades 4, 5, 6.
        wall->GetBasicInformation()->SetLevelId(i < 2 ? first->GetElementId() : second->GetElementId());
        wall->GetBasicInformation()->SetFlowSectionName(i == 0 ? L"一段" : L"二段");
        AddWallParameters(wall, 1.25 * (i + 1), 4 + i);
    }
    tolv::IFamily* family = document->CreateFamily(Uids::Door, L"平开门");
    tolv::OwnerPtr<tolv::IParameter> bearing =
        tolv::IParameter::Create(Uids::Bearing, L"承重", tolv::PST_Bool);
    // One type carries a parameter and the other has none, so both cases occur in the model.
    family->AddFamilyType(L"M0921", {bearing.get()});
    family->AddFamilyType(L"M1021", {});
    document->CreateLinkElementProxy(Uids::ShearWall, L"link",
                                     FirstOfCategory(document, Uids::ShearWall)->GetElementId());
    Json::Value data(Json::objectValue);
    data["kept"] = "as it was";
    // Appending to the absent member turns it into an array, so the data holds a plain value and a
    // nested one, [1].
    data["list"].append(1);
    document->CreateGenericElement(Uids::Door, L"unknown",
                                   tolv::MakeOwner<tolv::UnknownExternalObject>("someone.Else", data));
    return document;
}

std::string ModelText(const tolv::IDocument* document)
{
    return tolv::ModelFile::WriteText(document);
}

tolv::IElement* FirstOfCategory(tolv::IDocument* document, const tolv::UniIdentity& category)
{
    // Returns null when the category has no elements, so a caller that dereferences the result
    // must know that one exists.
    const auto elements = document->GetElementsByCategory(category);
    return elements.empty() ? nullptr : elements.front();
}

} // namespace platformtest
