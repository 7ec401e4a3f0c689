#pragma once

#include "ElementId.h"
#include "UniIdentity.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace paramexporttest
{

// Identities "{0000000N-0000-4000-8000-000000000000}", stable for golden files.
tolv::UniIdentity Uid(int n);

// A parameter of a test element: its definition is Uid(definition).
struct Param
{
    int definition;
    std::wstring name;
    int storageType;
    // The definition has a parameter type of its own instead of the empty one.
    bool hasParameterType = false;
};

// The current project document of the document manager, knowing only the categories it is
// given; closed when the object goes. Elements are made outside any transaction.
class ParamExportTestDocument
{
public:
    struct Category
    {
        tolv::UniIdentity uid;
        std::wstring name;
        tolv::UniIdentity parent;
    };
    explicit ParamExportTestDocument(const std::vector<Category>& categories);
    ~ParamExportTestDocument();
    ParamExportTestDocument(const ParamExportTestDocument&) = delete;
    ParamExportTestDocument& operator=(const ParamExportTestDocument&) = delete;

    tolv::IDocument* Get() const { return m_pDoc; }

    struct FamilyType
    {
        std::wstring name;
        std::vector<Param> params;
    };
    void AddFamily(const tolv::UniIdentity& topCategoryUid, const std::vector<FamilyType>& types);
    tolv::ElementId AddType(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                            const std::vector<Param>& params);
    tolv::ElementId AddInstance(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                const tolv::ElementId& typeId, const std::vector<Param>& params);

private:
    tolv::IDocument* m_pDoc;
};

// 墙 with 剪力墙 and 未分类墙 under it, and 门.
std::vector<ParamExportTestDocument::Category> WallAndDoorCategories();
// The elements of the exports: a wall family with two types that share a parameter, the
// shear walls 墙1 and 墙2 of the type Q1, and the door M1 without a type. Their ids, in order.
std::vector<tolv::ElementId> AddWallsAndDoor(ParamExportTestDocument& document);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// A golden file of this folder's "golden" folder.
QByteArray Golden(const char* fileName);
// Whether a strict reader takes the text as well-formed XML.
bool IsWellFormedXml(const QByteArray& content);

} // namespace paramexporttest
