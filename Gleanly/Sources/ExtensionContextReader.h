#pragma once

#include "ExtensionContext.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

// Builds the share request of one start of gleanly, the forms a host can hand over:
//   gleanly URL...                 one input item, one attachment per argument;
//   text/uri-list on standard input the same, one attachment per line;
//   gleanly --context FILE         a JSON context of its own:
//     {"inputItems": [{"kind": "extensionItem",          (any other kind is not one)
//                      "attachments": [{"typeIdentifiers": ["public.url"],
//                                       "item": {"url": "https://..."} | {"text": "..."}
//                                               | {"data": "<base64>"} | null,
//                                       "error": "text", "delayMs": 0}]}]}
// A text that reads as a URL with a scheme becomes a URL attachment ("public.url",
// and "public.file-url" for file URLs); any other text a plain-text attachment.
namespace ExtensionContextReader {

std::unique_ptr<ExtensionContext> fromTexts(const QStringList &texts);
QStringList uriList(const QByteArray &text);
// No context for JSON that does not parse or is not an object.
std::unique_ptr<ExtensionContext> fromJson(const QByteArray &json);

} // namespace ExtensionContextReader
