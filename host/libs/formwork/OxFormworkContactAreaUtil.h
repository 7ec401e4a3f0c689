#pragma once

#include "OxLibExport.h"

namespace tolv
{
class IDocument;
class IInstance;
} // namespace tolv

namespace ox
{

// Formwork contact area of a concrete member from its own dimensions (metres and square
// metres, as the models store them; a dimension missing on the instance is taken from its
// type): a column's section perimeter times its height, a beam's two sides
// and soffit along its length, a wall's two faces, a slab's or stair's area. Other kinds and
// members without the dimensions they need give 0.
class OX_LIB_EXPORT OxFormworkContactAreaUtil
{
public:
    explicit OxFormworkContactAreaUtil(tolv::IDocument* pDoc) : m_pDoc(pDoc) {}

    // The detail output and the slope angle serve sloped members, which our models do not
    // have: the area does not depend on them and the detail is left as it is.
    double CalcContactArea(const tolv::IInstance* pInstance, double* pDetail, double slopeAngle) const;

private:
    tolv::IDocument* m_pDoc;
};

} // namespace ox
