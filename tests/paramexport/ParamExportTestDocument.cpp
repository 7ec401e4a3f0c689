/*
 * Builds small documents for the parameter export's tests and reads back what was exported. The
 * constructor creates a document, fills its category library and activates it; the Add methods
 * then put in families, types and instances, and the destructor closes it. Parameters are
 * described by plain records and turned into real ones by one shared helper, so equal numbers mean
 * equal definitions wherever they are used. The golden files depend on the sample content, so a
 * change to names, numbers or order here changes the expected output.
 */
#include "ParamExportTestDocument.h"

#include "BuiltInCategoryUniIdentities.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "StrovinCategoryUniIdentities.h"

#include <QFile>
#include <QXmlStreamReader>

namespace paramexporttest
{
namespace
{

// Keeps the order of the records. Those marked as having a parameter type share one made-up type,
// Uid(999); the others get the invalid identity.
std::vector<tolv::OwnerPtr<tolv::IParameter>> MakeParams(const std::vector<Param>& params)
{
    std::vector<tolv::OwnerPtr<tolv::IParameter>> made;
    for (const Param& param : params)
        made.push_back(
            tolv::IParameter::Create(Uid(param.definition), param.name, param.storageType,
                                     param.hasParameterType ? Uid(999) : tolv::UniIdentity::InvalidUid));
    return made;
}

void AddParams(tolv::IElement* pElement, const std::vector<Param>& params)
{
    // The loop keeps the returned vector alive until it ends, so each raw pointer is valid during
    // its AddParameter call.
    for (const tolv::OwnerPtr<tolv::IParameter>& opParam : MakeParams(params))
        pElement->GetElementParameters()->AddParameter(opParam.get());
}

} // namespace

// The number fills the first field of the GUID and the rest is fixed, so different numbers give
// different identities and the same number gives the same one again. Uid(77), for example, has
// 0x4D in the first field.
tolv::UniIdentity Uid(int n)
{
    return tolv::UniIdentity(tolv::GUID{static_cast<unsigned>(n), 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0}});
}

ParamExportTestDocument::ParamExportTestDocument(const std::vector<Category>& categories)
    : m_pDoc(tolv::IDocumentManager::Get()->CreateDocument())
{
    // The library is filled before the document is activated, so whatever reacts to the activation
    // finds the categories in place.
    for (const Category& category : categories)
        tolv::ICategoryLibrary::Get(m_pDoc)->AddCategory(category.uid, category.name, category.parent);
    tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
}

// Closes the document, so pointers and ids obtained from it are of no use after this object has
// gone.
ParamExportTestDocument::~ParamExportTestDocument()
{
    tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
}

void ParamExportTestDocument::AddFamily(const tolv::UniIdentity& topCategoryUid,
                                        const std::vector<FamilyType>& types)
{
    // All types of one call go into a single family.
    tolv::IFamily* pFamily = m_pDoc->CreateFamily(topCategoryUid, L"族");
    for (const FamilyType& type : types)
    {
        const std::vector<tolv::OwnerPtr<tolv::IParameter>> params = MakeParams(type.params);
        // A borrowed view of the parameters. It is valid as long as the owning vector above, which
        // lives until the end of this pass.
        std::vector<const tolv::IParameter*> plain;
        for (const tolv::OwnerPtr<tolv::IParameter>& opParam : params)
            plain.push_back(opParam.get());
        pFamily->AddFamilyType(type.name, plain);
    }
}

tolv::ElementId ParamExportTestDocument::AddType(const tolv::UniIdentity& categoryUid,
                                                 const std::wstring& name, const std::vector<Param>& params)
{
    tolv::IInstanceType* pType = m_pDoc->CreateInstanceType(categoryUid, name);
    AddParams(pType, params);
    return pType->GetElementId();
}

// The type id may be invalid, which gives an instance without a type; the door of the sample is
// made that way.
tolv::ElementId ParamExportTestDocument::AddInstance(const tolv::UniIdentity& categoryUid,
                                                     const std::wstring& name, const tolv::ElementId& typeId,
                                                     const std::vector<Param>& params)
{
    tolv::IInstance* pInstance = m_pDoc->CreateInstance(categoryUid, name, typeId);
    AddParams(pInstance, params);
    return pInstance->GetElementId();
}

std::vector<ParamExportTestDocument::Category> WallAndDoorCategories()
{
    using tolv::BuiltInCategoryUniIdentities;
    // Each entry gives identity, name and parent. A top category is its own parent, as the wall
    // and the door are; the other two belong under the wall.
    return {
        {BuiltInCategoryUniIdentities::BICU_WALL, L"墙", BuiltInCategoryUniIdentities::BICU_WALL},
        {ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL, L"剪力墙",
         BuiltInCategoryUniIdentities::BICU_WALL},
        {ox::StrovinCategoryUniIdentities::BICU_WALL_UNCATEGORY, L"未分类墙",
         BuiltInCategoryUniIdentities::BICU_WALL},
        {BuiltInCategoryUniIdentities::BICU_NEW_DOOR, L"门", BuiltInCategoryUniIdentities::BICU_NEW_DOOR}};
}

std::vector<tolv::ElementId> AddWallsAndDoor(ParamExportTestDocument& document)
{
    const tolv::UniIdentity& shearWall = ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL;
    // Parameter 1 is in both family types, 2 and 3 in one each, so the export has to deal with
    // shared and separate definitions.
    document.AddFamily(tolv::BuiltInCategoryUniIdentities::BICU_WALL,
                       {{L"200厚", {{1, L"厚度", tolv::PST_Double}, {2, L"材质", tolv::PST_String, true}}},
                        {L"300厚", {{1, L"厚度", tolv::PST_Double}, {3, L"防火等级", tolv::PST_Int}}}});
    const tolv::ElementId typeId = document.AddType(
        shearWall, L"Q1", {{4, L"混凝土等级", tolv::PST_String}, {5, L"编号", tolv::PST_Int}});
    // Returns the ids as wall 1, wall 2, door. A braced list is evaluated from left to right, so
    // this is also the order of creation. The name of parameter 7 contains an ampersand, angle
    // brackets and quotes, which must be escaped in XML, and parameter 6 occurs on both walls.
    return {document.AddInstance(
                shearWall, L"墙1", typeId,
                {{6, L"长度", tolv::PST_Double}, {7, L"备注&<\"说明\">", tolv::PST_String, true}}),
            document.AddInstance(shearWall, L"墙2", typeId, {{6, L"长度", tolv::PST_Double}}),
            document.AddInstance(tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR, L"M1",
                                 tolv::ElementId::InvalidID, {{8, L"宽度", tolv::PST_Double}})};
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Golden(const char* fileName)
{
    // The folder is a macro that must be a plain string literal, since it is joined to the slash
    // when compiled.
    return ReadFile(QStringLiteral(OX_PARAMEXPORT_GOLDEN_DIR "/") + fileName);
}

bool IsWellFormedXml(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    // Errors show up while reading, so the whole content has to be read first. The loop also ends
    // at an error, because the reader then counts as being at its end.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace paramexporttest
