#!/usr/bin/env python3
"""Writes the typed accessors of L10n from the key catalogue.

Every key becomes a function in a namespace tree that follows the key's dotted
segments, so that code names `L10n::Localizable::Misc::done()` and the compiler
rejects a key that does not exist. A key without arguments becomes a static
text, looked up once per process; a key with arguments becomes a function with
typed parameters that is looked up and formatted on every call.

usage: generate_accessors.py CATALOGUE HEADER SOURCE
"""

import re
import sys

ARGUMENT_TYPES = {"text": "const QString &", "integer": "qint64 "}

RESERVED_NAMES = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor",
    "bool", "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t",
    "class", "compl", "concept", "const", "consteval", "constexpr", "constinit",
    "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
    "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept",
    "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
    "protected", "public", "register", "reinterpret_cast", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "static_cast",
    "struct", "switch", "template", "this", "thread_local", "throw", "true",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    # Qt defines these as macros, so they cannot name a function either.
    "emit", "foreach", "forever", "signals", "slots",
}


class CatalogueError(Exception):
    pass


def namespace_name(segment):
    """The identifier of a key segment used as a namespace ("PDF" -> "Pdf")."""
    name = segment[:1].upper() + segment[1:]
    if not any(c.islower() for c in name):
        name = "".join(p[:1].upper() + p[1:] for p in name.lower().split("_"))
    if name[:1].isdigit():
        name = "_" + name
    return name


def member_name(segment):
    """The identifier of a key's last segment ("SavePDF" -> "savePDF")."""
    name = namespace_name(segment)
    run = re.match(r"[A-Z]+", name)
    if run:
        length = len(run.group(0))
        lowered = 1 if length == 1 else length - 1
        name = name[:lowered].lower() + name[lowered:]
    if name in RESERVED_NAMES:
        name += "_"
    return name


def read_catalogue(path):
    """Returns [(table, key, [argument kinds])] in file order."""
    entries, seen, table = [], set(), None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            section = re.fullmatch(r"\[(\w+)\]", line)
            if section:
                table = section.group(1)
                continue
            if table is None:
                raise CatalogueError(f"{where}: key before the first [Table] line")
            key, *kinds = line.split()
            if not re.fullmatch(r"[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)*", key):
                raise CatalogueError(f"{where}: malformed key {key!r}")
            unknown = [k for k in kinds if k not in ARGUMENT_TYPES]
            if unknown:
                raise CatalogueError(f"{where}: unknown argument kind {unknown[0]!r}")
            if (table, key) in seen:
                raise CatalogueError(f"{where}: key {key!r} listed twice")
            seen.add((table, key))
            entries.append((table, key, kinds))
    return entries


class Namespace:
    def __init__(self, path):
        self.path = path            # C++ names from L10n down
        self.children = {}          # C++ name -> (key prefix, Namespace)
        self.members = {}           # C++ name -> (key, kinds)


def build_tree(entries):
    tables = {}
    for table, key, kinds in entries:
        node = tables.setdefault(table, Namespace(["L10n", table]))
        *prefix, last = key.split(".")
        for depth, segment in enumerate(prefix):
            name = namespace_name(segment)
            spelled = ".".join(prefix[: depth + 1])
            known = node.children.get(name)
            if known and known[0] != spelled:
                raise CatalogueError(
                    f"key prefixes {known[0]!r} and {spelled!r} give the same namespace {name}")
            if not known:
                known = (spelled, Namespace(node.path + [name]))
                node.children[name] = known
            node = known[1]
        name = member_name(last)
        if name in node.members:
            raise CatalogueError(
                f"keys {node.members[name][0]!r} and {key!r} give the same accessor {name}")
        node.members[name] = (key, kinds)
    for node in walk(list(tables.values())):
        clash = set(node.members) & set(node.children)
        if clash:
            raise CatalogueError(f"{'::'.join(node.path)}::{clash.pop()} is a namespace and a text")
    return tables


def walk(nodes):
    for node in nodes:
        yield node
        yield from walk([child for _, child in node.children.values()])


def cpp_string(text):
    return "u\"" + text.replace("\\", "\\\\").replace("\"", "\\\"") + "\"_s"


def parameters(kinds):
    return ", ".join(f"{ARGUMENT_TYPES[k]}arg{i}" for i, k in enumerate(kinds, 1))


def write_header(tables, path):
    out = ["// Generated by generate_accessors.py from LocalizationKeys.txt; edit those instead.",
           "#pragma once", "", "#include <QString>", "#include <QtGlobal>", ""]
    for table in tables.values():
        for node in walk([table]):
            if not node.members:
                continue
            out.append(f"namespace {'::'.join(node.path)} {{")
            for name, (key, kinds) in sorted(node.members.items()):
                out.append(f"QString {name}({parameters(kinds)}); // \"{key}\"")
            out.append("}")
            out.append("")
    write_if_changed(path, "\n".join(out))


def write_source(tables, path):
    out = ["// Generated by generate_accessors.py from LocalizationKeys.txt; edit those instead.",
           "#include \"Localization/L10n.h\"", "",
           "using namespace Qt::StringLiterals;", ""]
    for table_name, table in tables.items():
        for node in walk([table]):
            if not node.members:
                continue
            out.append(f"namespace {'::'.join(node.path)} {{")
            for name, (key, kinds) in sorted(node.members.items()):
                where = f"{cpp_string(table_name)}, {cpp_string(key)}"
                if kinds:
                    args = ", ".join(f"FormatArgument(arg{i})" for i in range(1, len(kinds) + 1))
                    out.append(f"QString {name}({parameters(kinds)}) {{ "
                               f"return L10n::text({where}, {{{args}}}); }}")
                else:
                    out.append(f"QString {name}() {{ static const QString text = "
                               f"L10n::text({where}); return text; }}")
            out.append("}")
            out.append("")
    write_if_changed(path, "\n".join(out))


def write_if_changed(path, text):
    # An unchanged header keeps its time stamp, so a catalogue edit that only
    # reorders comments does not rebuild everything that includes L10n.h.
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    try:
        tables = build_tree(read_catalogue(argv[1]))
    except (CatalogueError, OSError) as error:
        sys.exit(f"generate_accessors.py: {error}")
    write_header(tables, argv[2])
    write_source(tables, argv[3])


if __name__ == "__main__":
    main(sys.argv)
