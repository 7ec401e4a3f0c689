#pragma once

#include "OxLibExport.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

namespace ox
{

// Lock depths of the parts of the application window. A part is enabled only while nobody
// holds a lock on it, so nested lock/unlock pairs keep working; the application attaches the
// widgets that make up each part.
class OX_LIB_EXPORT OxUiLockRegistry
{
public:
    // Parts besides the panel types of OxUiPanelType.
    static constexpr int kRibbons = -1;
    static constexpr int kModelViewsExceptUiView = -2;

    static OxUiLockRegistry* Get();

    void AttachWidget(int part, QWidget* widget);
    // false takes a lock, true gives one back; giving back a lock nobody holds is a
    // developer warning and changes nothing.
    void SetEnabled(int part, bool enable);

    int GetLockDepth(int part) const;
    bool IsEnabled(int part) const { return GetLockDepth(part) == 0; }
    // Total depth over all parts: zero once every lock was given back.
    int GetTotalLockDepth() const;

private:
    struct Part
    {
        int depth = 0;
        std::vector<QPointer<QWidget>> widgets;
    };

    OxUiLockRegistry() = default;
    static void ApplyEnabled(Part& part);

    std::map<int, Part> m_parts;
};

} // namespace ox
