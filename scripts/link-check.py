#!/usr/bin/env python3
"""The program's own functions that the linked program never reaches, from the linker's report.

Usage: link-check.py LINK_LOG BUILD_DIR ALLOWLIST [--all]

LINK_LOG holds what the link of the program printed with --print-gc-sections (mold's form,
"removing unused section FILE:(SECTION)", or GNU ld's, "removing unused section 'SECTION' in file
'FILE'") and --trace (one "trace: FILE" line per file the link loaded). Every function of the
program's own objects whose section the link dropped is listed, demangled, one a line, except:
the standard library's, Qt's and the other libraries' templates instantiated for our types, the
code moc generates, destructors, lambdas and thunks. An archive member of the build that the link
never loaded counts with every function it defines.

ALLOWLIST names the functions that stay dropped, one a line, each followed on its line by " # "
and the reason it stays; a line without a reason is an error, and so is an entry that the link no
longer drops (remove it). Prints what remains and exits 1 when anything does; --all prints the
whole list, allowed entries included.
"""

import os
import re
import subprocess
import sys

MOLD_LINE = re.compile(r"^removing unused section (.+):\((\.text\.[^)]+)\)$")
BFD_LINE = re.compile(r"removing unused section '(\.text\.[^']+)' in file '([^']+)'")
# Section prefixes GCC puts before the symbol for cold, hot and start-up code.
SECTION_PREFIXES = (".text.unlikely.", ".text.hot.", ".text.startup.", ".text.exit.", ".text.")
# Namespaces and name prefixes of the libraries the program uses: their templates, instantiated for
# our types, are theirs.
FOREIGN_SCOPES = re.compile(
    r"^(?:std|__gnu_cxx|__cxxabiv1|boost|CGAL|Eigen|QtPrivate|QtMetaContainerPrivate|QtMetaTypePrivate|"
    r"QtGlobalStatic|QtConcurrent|QtSharedPointer|QtStringBuilder|QtMocHelpers|Qt|"
    r"Q[A-Z]\w*|q[A-Z]\w*|qt_\w*|testing|cv|Assimp|backward|__\w*)(?:$|::|<)"
)
# The functions moc writes for every class with Q_OBJECT; signal bodies come from the moc objects.
MOC_FUNCTIONS = {"qt_metacall", "qt_metacast", "qt_static_metacall", "metaObject"}


def log_entries(log_path):
    """(object file, mangled symbol) of every dropped text section, and the set of loaded files."""
    dropped = []
    loaded = set()
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            mold = MOLD_LINE.match(line)
            bfd = BFD_LINE.search(line) if not mold else None
            if mold:
                path, section = mold.group(1), mold.group(2)
            elif bfd:
                section, path = bfd.group(1), bfd.group(2)
            else:
                if line.startswith("trace: "):
                    loaded.add(os.path.normpath(line[len("trace: "):]))
                continue
            for prefix in SECTION_PREFIXES:
                if section.startswith(prefix):
                    dropped.append((path, section[len(prefix):]))
                    break
    return dropped, loaded


def is_build_object(path, build_dir):
    """Whether a file of the link is one of the build's own objects or archive members."""
    archive = path.split("(", 1)[0]
    full = os.path.normpath(os.path.join(build_dir, archive))
    return full.startswith(os.path.normpath(build_dir) + os.sep) and os.path.exists(full)


def unloaded_members(build_dir, loaded):
    """(member, [mangled text symbols]) of each archive member of the build the link did not load."""
    linked_archives = {p.split("(", 1)[0] for p in loaded if "(" in p}
    found = []
    for archive in sorted(linked_archives):
        full = os.path.join(build_dir, archive)
        if not os.path.exists(full):
            continue
        members = subprocess.run(["ar", "t", full], capture_output=True, text=True, check=True).stdout.split()
        for member in members:
            entry = f"{archive}({member})"
            if entry in loaded:
                continue
            symbols = subprocess.run(["nm", "--defined-only", full, member], capture_output=True, text=True,
                                     cwd=build_dir).stdout
            text = [s.split()[2] for s in symbols.splitlines() if len(s.split()) == 3 and s.split()[1] in "TtWw"]
            found.append((entry, text))
    return found


def demangle(symbols):
    if not symbols:
        return []
    result = subprocess.run(["c++filt"], input="\n".join(symbols) + "\n", capture_output=True, text=True, check=True)
    return result.stdout.splitlines()


def split_top(text, opening, closing):
    """Index of the last top-level opening bracket whose group ends the text, or -1."""
    depth = 0
    for i in range(len(text) - 1, -1, -1):
        c = text[i]
        if c == closing:
            depth += 1
        elif c == opening:
            depth -= 1
            if depth == 0:
                return i
    return -1


def qualified_name(demangled):
    """The function's qualified name, without its return type, parameters and qualifiers."""
    name = re.sub(r" \[clone [^\]]*\]", "", demangled).strip()
    name = re.sub(r"(?: const| volatile| &&| &| noexcept)+$", "", name)
    if name.endswith(")"):
        start = split_top(name, "(", ")")
        if start > 0:
            name = name[:start]
    # A template function's return type comes first, before a space at bracket depth 0.
    depth = 0
    cut = -1
    i = 0
    while i < len(name):
        c = name[i]
        if name.startswith("operator", i) and (i == 0 or not (name[i - 1].isalnum() or name[i - 1] == "_")):
            break
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif c == " " and depth == 0:
            cut = i
        i += 1
    return name[cut + 1:] if cut >= 0 else name


def is_project_function(demangled, path):
    if any(marker in demangled for marker in ("{lambda(", "thunk to ", "{unnamed type#", "guard variable",
                                              "typeinfo", "vtable for", "construction vtable")):
        return False
    if os.path.basename(path.split("(")[-1].rstrip(")")).startswith(("mocs_compilation", "moc_", "qrc_")):
        return False
    name = qualified_name(demangled)
    if not name or FOREIGN_SCOPES.match(name):
        return False
    last = re.sub(r"<.*>$", "", name).split("::")[-1]
    if last.startswith("~") or last in MOC_FUNCTIONS:
        return False
    if name.startswith(("_GLOBAL__", "__static_initialization", "_Z")):
        return False
    return True


def read_allowlist(path):
    """{function: reason}, and the list of faults of the file."""
    allowed = {}
    faults = []
    if not os.path.exists(path):
        return allowed, faults
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            function, separator, reason = line.partition(" # ")
            if not separator or not reason.strip():
                faults.append(f"{path}:{number}: no reason given for {function.strip()}")
                continue
            allowed[function.strip()] = reason.strip()
    return allowed, faults


def main():
    args = [a for a in sys.argv[1:] if a != "--all"]
    show_all = "--all" in sys.argv[1:]
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    log_path, build_dir, allowlist_path = args
    dropped, loaded = log_entries(log_path)
    if not dropped:
        print(f"{log_path}: the link reported no removed sections (was it linked with "
              "--gc-sections --print-gc-sections?)", file=sys.stderr)
        return 2
    own = [(path, symbol) for path, symbol in dropped if is_build_object(path, build_dir)]
    for member, symbols in unloaded_members(build_dir, loaded):
        own.extend((member, symbol) for symbol in symbols)
    names = demangle([symbol for _, symbol in own])
    functions = sorted({name for (path, _), name in zip(own, names) if is_project_function(name, path)})
    allowed, faults = read_allowlist(allowlist_path)
    remaining = [f for f in functions if f not in allowed]
    stale = sorted(set(allowed) - set(functions))
    for function in functions if show_all else remaining:
        print(function)
    for function in stale:
        faults.append(f"{allowlist_path}: {function} is reached now: take it off the list")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(functions)} of the program's functions are dropped by the link, {len(functions) - len(remaining)} "
          f"of them allowed ({allowlist_path}), {len(remaining)} not", file=sys.stderr)
    return 1 if remaining or faults else 0


if __name__ == "__main__":
    sys.exit(main())
