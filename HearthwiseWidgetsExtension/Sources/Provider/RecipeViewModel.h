#pragma once

#include <QImage>
#include <QString>
#include <QUuid>

#include <optional>

namespace Widgets {

// One recipe as a widget shows it: its name and, in the sizes with pictures, its
// thumbnail. Placeholder recipes carry a fresh id that no stored recipe has.
struct RecipeViewModel
{
    QUuid id;
    QString name;
    std::optional<QImage> image;
};

} // namespace Widgets
