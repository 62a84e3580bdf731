// Peak memory of reading one large page, as a multiple of the page's own size. Each
// shape runs in a child process of its own, so one page's memory does not hide the
// next; the child's resident size before the parse (the page included) is the
// baseline it is measured against, and its peak is started afresh there. A page
// whose recipe is in its structured data is read without its whole tree; one
// without ("dense markup, no structured data") needs the page's compact tree
// (about twice the page), and during the parse libxml2's copy of the page.
//
// usage: bench_importer_memory [MEGABYTES]   (default 16, below the loader's 20 MB cap)

#include "Data/Importer/Parser.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray recipeScript(const QByteArray &description)
{
    return R"(<script type="application/ld+json">{"@context": "https://schema.org", "@type": "Recipe", "name": "Soup",)"
           R"( "recipeIngredient": ["1 onion"], "recipeInstructions": ["Cook it."], "description": ")"
        + description + "\"}</script>";
}

QByteArray filled(const QByteArray &part, qsizetype bytes)
{
    QByteArray out;
    out.reserve(bytes + part.size());
    while (out.size() < bytes)
        out += part;
    return out;
}

struct Shape {
    const char *name;
    QByteArray (*make)(qsizetype bytes);
};

const Shape shapes[] = {
    {"one large JSON-LD script", [](qsizetype bytes) {
         return "<html><head>" + recipeScript(filled("salt and pepper ", bytes)) + "</head><body></body></html>";
     }},
    {"markup as dense as real pages", [](qsizetype bytes) {
         return "<html><head>" + recipeScript("x") + "</head><body>"
             + filled("<li class=\"ingredient\"><span>1 cup</span> flour, sifted twice with a good pinch of fine salt and a spoon of sugar</li>\n", bytes)
             + "</body></html>";
     }},
    {"denser markup than any page", [](qsizetype bytes) {
         return "<html><head>" + recipeScript("x") + "</head><body>"
             + filled("<li class=\"ingredient\"><span>1 cup</span> flour</li>\n", bytes) + "</body></html>";
     }},
    {"dense markup, no structured data", [](qsizetype bytes) {
         return "<html><head></head><body><article><h1>Onion soup</h1><h2>Ingredients</h2><ul><li>1 onion</li>"
                "<li>1 litre of water</li></ul><h2>Instructions</h2><ol><li>Chop the onion.</li>"
                "<li>Cook it in the water.</li></ol></article><div class=\"comments\">"
             + filled("<p class=\"comment\"><span>1 cup</span> flour, sifted twice with a good pinch of fine salt and a spoon of sugar</p>\n", bytes)
             + "</div></body></html>";
     }},
    {"dense markup, microdata recipe", [](qsizetype bytes) {
         return "<html><head></head><body><div itemscope itemtype=\"https://schema.org/Recipe\">"
                "<h1 itemprop=\"name\">Soup</h1><span itemprop=\"recipeIngredient\">1 onion</span>"
                "<p itemprop=\"recipeInstructions\">Cook it.</p></div>"
             + filled("<li class=\"ingredient\"><span>1 cup</span> flour, sifted twice with a good pinch of fine salt and a spoon of sugar</li>\n", bytes)
             + "</body></html>";
     }},
    {"long paragraphs", [](qsizetype bytes) {
         return "<html><head>" + recipeScript("x") + "</head><body>"
             + filled("<p>" + QByteArray(4000, 'w') + "</p>\n", bytes) + "</body></html>";
     }},
};

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long statusKilobytes(const char *key)
{
    long value = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(key);
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, key, length) == 0 && line[length] == ':')
                value = std::atol(line + length + 1);
        }
        std::fclose(status);
    }
    return value;
}

// Starts the peak afresh from the current size, so the copies made while the
// page was built do not count as the import's.
void resetPeak()
{
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// In the child: parses the page and writes the peak above the baseline, in kilobytes.
int measure(const Shape &shape, qsizetype bytes, int out)
{
    const QByteArray page = shape.make(bytes);
    resetPeak();
    const long baseline = statusKilobytes("VmRSS");
    const Parser::Result result = Parser().parse(page, QUrl(QStringLiteral("https://example.org/page")));
    const long figures[2] = {statusKilobytes("VmHWM") - baseline, long(page.size() / 1024)};
    const bool recipe = std::holds_alternative<RecipeDraft>(result);
    (void)!write(out, figures, sizeof figures);
    return recipe ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qsizetype bytes = qsizetype(argc > 1 ? std::atof(argv[1]) : 16.0) * 1024 * 1024;
    std::printf("Peak memory of one import, as a multiple of the page (baseline: the process with the page read)\n");
    for (const Shape &shape : shapes) {
        int ends[2];
        if (pipe(ends) != 0)
            return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            _exit(measure(shape, bytes, ends[1]));
        }
        close(ends[1]);
        long figures[2] = {0, 1};
        const bool read = ::read(ends[0], figures, sizeof figures) == sizeof figures;
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read) {
            std::printf("  %-34s failed\n", shape.name);
            continue;
        }
        std::printf("  %-34s page %6.1f MB  peak +%7.1f MB  ratio %5.2f%s\n", shape.name, figures[1] / 1024.0,
                    figures[0] / 1024.0, double(figures[0]) / double(figures[1]),
                    WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "  (no recipe)");
    }
    return 0;
}
