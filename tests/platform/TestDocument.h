#pragma once

#include "IDocument.h"
#include "UniIdentity.h"

#include <string>

namespace platformtest
{

// Identities of the small test model.
struct Uids
{
    static const tolv::UniIdentity Storey;
    static const tolv::UniIdentity Wall;
    static const tolv::UniIdentity ShearWall;
    static const tolv::UniIdentity Door;
    static const tolv::UniIdentity Volume;  // double
    static const tolv::UniIdentity Grade;   // int
    static const tolv::UniIdentity Remark;  // text
    static const tolv::UniIdentity Bearing; // bool
};

// A new document of the document manager holding: two storeys (generic elements with
// ox::Level), a wall type, three shear walls on the storeys, a door family with two types, a
// link to the first wall and one generic element of an unknown external-object type.
tolv::IDocument* CreateTestDocument();

// Adds the categories and parameter definitions of the test model to an empty document.
void AddTestLibraries(tolv::IDocument* document);

// The document as model-file text: equal texts mean equal models.
std::string ModelText(const tolv::IDocument* document);

tolv::IElement* FirstOfCategory(tolv::IDocument* document, const tolv::UniIdentity& category);

} // namespace platformtest
