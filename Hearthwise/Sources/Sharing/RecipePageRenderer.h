#pragma once

#include "Sharing/RecipeExportError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <variant>

// Turns a self-contained page into the bytes of a PDF document or a PNG picture. The
// export owns one for one page; dropping it cancels whatever it still does, and then
// `done` is never called.
class RecipePageRenderer
{
public:
    using Output = std::variant<QByteArray, RecipeExportError>;
    using Done = std::function<void(Output)>;

    virtual ~RecipePageRenderer() = default;

    // Calls `done` at most once, on the thread that called render. `page` is UTF-8.
    virtual void render(const QByteArray &page, bool asImage, Done done) = 0;
};
