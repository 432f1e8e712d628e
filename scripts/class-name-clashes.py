#!/usr/bin/env python3
"""Finds two different classes that share one name in one program.

Two definitions of one class name that differ break the one-definition rule without a word from
the compiler or the linker: each translation unit compiles its own class, and the linker keeps one
copy of each inline function, vtable and type_info by name. A dynamic_cast to the one class then
succeeds on an object of the other, and code compiled for one layout writes into the other's
fields. This check reads the sources the build compiles and reports every class, struct, union or
enum name that is defined in more than one file where both files may end up in one program.

Usage: class-name-clashes.py [root]      (the checkout by default; exit status 1 on a clash)

What counts as one program: everything under src/ is linked into the program and into every test
and tool program. A file under tests/, tools/, bench/ or fuzz/ belongs to the program of its own
folder (tests/support and tools/common to all of that tree's programs); two definitions in the
files of two different test programs do not meet. Classes in an unnamed namespace and classes
local to a function have no linkage and are left out; so are the specialisations of one template,
which differ by their arguments.
"""

import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cxx", ".cc")
TREES = ("src", "tests", "tools", "bench", "fuzz")
SKIPPED_FOLDERS = ("tests/fixtures",)
# Folders whose files every program of their tree links or includes.
SHARED_FOLDERS = {"tests/support": "tests", "tools/common": "tools", "fuzz": "fuzz"}

TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|\[\[|\]\]|\d[\w.']*|\S")
CLASS_KEYS = {"class", "struct", "union", "enum"}


LEXEMES = re.compile(
    r"(?P<directive>^[ \t]*#(?:[^\n]*\\\n)*[^\n]*)"
    r"|(?P<line_comment>//[^\n]*)"
    r"|(?P<block_comment>/\*.*?(?:\*/|\Z))"
    r'|(?P<raw>\b(?:u8|u|U|L)?R"(?P<delimiter>[^()\\\s]{0,16})\(.*?\)(?P=delimiter)")'
    r"|(?P<number>\b\d[\w.]*'[\w.']*)"
    r'|(?P<string>"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')',
    re.MULTILINE | re.DOTALL,
)


def strip_code(text):
    """The text with comments, string and character literals and preprocessor lines blanked out
    (line breaks kept), and the lines inside #if 0 dropped."""
    out = []
    pos = 0
    skip_depth = 0  # inside "#if 0": nesting depth of conditionals
    for match in LEXEMES.finditer(text):
        if not skip_depth:
            out.append(text[pos:match.start()])
        else:
            out.append("\n" * text.count("\n", pos, match.start()))
        pos = match.end()
        lexeme = match.group(0)
        breaks = "\n" * lexeme.count("\n")
        kind = match.lastgroup if match.lastgroup != "delimiter" else "raw"
        if kind == "directive":
            words = lexeme.strip()[1:].split()
            if words:
                if skip_depth:
                    if words[0] in ("if", "ifdef", "ifndef"):
                        skip_depth += 1
                    elif words[0] == "endif" or (words[0] in ("else", "elif") and skip_depth == 1):
                        skip_depth -= 1
                elif words[0] == "if" and words[1:2] == ["0"]:
                    skip_depth = 1
            out.append(breaks)
        elif kind in ("string", "raw"):
            out.append(' "" ' + breaks if not skip_depth else breaks)
        elif kind == "number":
            out.append(" 0 " if not skip_depth else "")
        else:
            out.append(" " + breaks)
    out.append(text[pos:] if not skip_depth else "")
    return "".join(out)


def skip_balanced(head, k, opening, closing):
    """Index after the bracket group that starts at head[k] (an opening token), or None."""
    depth = 0
    while k < len(head):
        if head[k] == opening:
            depth += 1
        elif head[k] == closing:
            depth -= 1
            if depth == 0:
                return k + 1
        elif opening == "<" and head[k] in (";", "{"):
            return None
        k += 1
    return None


def defined_class(head):
    """(kind, name, index of the class key) when the statement head, which a "{" ends, opens a
    class definition."""
    for start in range(len(head) - 1, -1, -1):
        if head[start] not in CLASS_KEYS:
            continue
        if start > 0 and head[start - 1] == "enum":
            continue  # the "class" of "enum class"
        kind = head[start]
        k = start + 1
        if kind == "enum" and k < len(head) and head[k] in ("class", "struct"):
            k += 1
        while k < len(head) and head[k] in ("[[", "alignas"):
            k = skip_balanced(head, k, "[[", "]]") if head[k] == "[[" else skip_balanced(head, k + 1, "(", ")")
            if k is None:
                break
        if k is None or k >= len(head):
            return kind, None, start  # an unnamed class
        if head[k] == ":" and kind != "enum":
            return kind, None, start
        parts = []
        if head[k] == "::":
            k += 1
        while k < len(head) and re.match(r"[A-Za-z_]\w*$", head[k]):
            parts.append(head[k])
            k += 1
            if k + 1 < len(head) and head[k] == "::":
                k += 1
                continue
            break
        if not parts:
            continue
        args = ""
        if k < len(head) and head[k] == "<":
            end = skip_balanced(head, k, "<", ">")
            if end is None:
                continue
            args = "".join(head[k:end])
            k = end
        if k < len(head) and head[k] == "final":
            k += 1
        if k == len(head) or head[k] == ":":
            return kind, "::".join(parts) + args, start
    return None


BOUNDARY = re.compile(r"[{};]")
ACCESS = {"public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}


def statement_head(code, start, end):
    """The tokens of code[start:end] and their offsets, access labels ("public:") taken off."""
    tokens = []
    offsets = []
    for match in TOKEN.finditer(code, start, end):
        tokens.append(match.group(0))
        offsets.append(match.start())
    while tokens and (tokens[0] == ":" or (tokens[0] in ACCESS and tokens[1:2] == [":"])):
        cut = 1 if tokens[0] == ":" else 2
        del tokens[:cut], offsets[:cut]
    return tokens, offsets


def scan(text, everything=False):
    """[(qualified name, kind, line)] of the classes the file defines with linkage (with
    everything, also of those without)."""
    code = strip_code(text)
    found = []
    # Each scope: ("namespace" | "class" | "block" | "linkage", name, has_linkage)
    scopes = [("namespace", "", True)]
    statement_start = 0
    for boundary in BOUNDARY.finditer(code):
        mark = boundary.group(0)
        kind, linked = scopes[-1][0], scopes[-1][2]
        if mark == "}":
            if len(scopes) > 1:
                scopes.pop()
        elif mark == "{":
            opened = ("block", None, False)
            if kind != "block":
                head, offsets = statement_head(code, statement_start, boundary.start())
                words = [t for t in head if t != "inline"]
                if words[:1] == ["namespace"]:
                    names = [t for t in words[1:] if t != "::"]
                    opened = ("namespace", "::".join(names), linked) if names else ("namespace", None, False)
                elif words == ["extern", '""'] or words == ["extern"]:
                    opened = ("linkage", None, linked)
                elif head and "=" not in head and head[-1] != ")":
                    definition = defined_class(head)
                    if definition is not None:
                        class_kind, name, key = definition
                        if name is None:
                            opened = ("class", None, False)
                        else:
                            if (linked or everything) and not name.endswith(">"):
                                line = code.count("\n", 0, offsets[key]) + 1
                                found.append((qualify(scopes, name), class_kind, line))
                            opened = ("class" if class_kind != "enum" else "block", name, linked)
            scopes.append(opened)
        statement_start = boundary.end()
    return found


def qualify(scopes, name):
    parts = [s[1] for s in scopes[1:] if s[0] in ("namespace", "class") and s[1]]
    return "::".join(parts + [name])


def program_of(relative):
    """The program a file belongs to: "" for the sources every program links, else its folder's."""
    if relative.startswith("src/"):
        return ""
    folder = os.path.dirname(relative)
    for shared, tree in SHARED_FOLDERS.items():
        if folder == shared or folder.startswith(shared + "/"):
            return tree + "/*"
    return folder


def meet(a, b):
    """Whether files of programs a and b are compiled into one program."""
    if a == "" or b == "" or a == b:
        return True
    for x, y in ((a, b), (b, a)):
        if x.endswith("/*") and (y + "/").startswith(x[:-1]):
            return True
    return False


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    definitions = defaultdict(list)
    for tree in TREES:
        for folder, subfolders, files in os.walk(os.path.join(root, tree)):
            relative_folder = os.path.relpath(folder, root)
            if any(relative_folder == s or relative_folder.startswith(s + "/") for s in SKIPPED_FOLDERS):
                subfolders[:] = []
                continue
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for qualified, kind, line in scan(text):
                    definitions[qualified].append((relative, line, kind))
    clashes = []
    for qualified, places in sorted(definitions.items()):
        files = sorted({p[0] for p in places})
        if len(files) < 2:
            continue
        meeting = [(a, b) for i, a in enumerate(files) for b in files[i + 1:] if meet(program_of(a), program_of(b))]
        if meeting:
            clashes.append((qualified, [p for p in places if any(p[0] in pair for pair in meeting)]))
    for qualified, places in clashes:
        print(f"{qualified} is defined in {len({p[0] for p in places})} files:")
        for relative, line, kind in places:
            print(f"    {relative}:{line}: {kind} {qualified}")
    if clashes:
        print(f"{len(clashes)} class name(s) defined twice: give each class a name of its own "
              "or put a file's own helpers in an unnamed namespace")
        return 1
    print(f"no class name is defined twice ({len(definitions)} class names)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
