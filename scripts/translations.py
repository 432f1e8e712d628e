#!/usr/bin/env python3
"""Works on the translation sources of data/translations.

  translations.py check [FILE.ts ...]
      Every message of the files (all of data/translations by default) is finished and keeps its
      source's placeholders (%1 .. %99, %n), its & accelerator (the letter may change), its &&
      (a literal ampersand), its line breaks and its leading and trailing spaces. Prints each fault
      and exits 1 when there is one.

  translations.py export LANGUAGE > texts.tsv
      The language's unique source texts, one a line: the source, a tab, the translation the
      files already hold (empty when there is none), a tab and the contexts that use the text.
      Line breaks and tabs are written as \\n and \\t, a backslash as \\\\.

  translations.py apply LANGUAGE texts.tsv
      Writes the translations of such a file (source, tab, translation; further columns are
      ignored) into every message of the language's two files with that source and marks them
      finished. A numerus message takes its forms separated by " || ". Texts the file leaves
      empty are left as they are. Run scripts/update-translations.sh afterwards: lupdate writes
      the files back in its own layout.

LANGUAGE is the suffix of the file names: zh, tw, ja, ko, ar, es, fr, it, pt_br, ru, tr.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "translations")
PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def files_of(language):
    engine = "brescene_it" if language == "it" else "BreScene_" + language
    return [os.path.join(HERE, "veliradesigner_%s.ts" % language), os.path.join(HERE, engine + ".ts")]


def accelerators(text):
    # A single & marks the accelerator; && is an ampersand.
    return len(re.findall(r"(?<!&)&(?!&)[^\s&]", text.replace("&&", "")))


def faults(source, translation):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append("placeholders differ")
    if accelerators(source) != accelerators(translation):
        found.append("accelerator differs")
    if source.count("&&") != translation.count("&&"):
        found.append("ampersands differ")
    if source.count("\n") != translation.count("\n"):
        found.append("line breaks differ")
    lead = len(source) - len(source.lstrip(" "))
    trail = len(source) - len(source.rstrip(" "))
    if source.strip() and (len(translation) - len(translation.lstrip(" ")) != lead or
                           len(translation) - len(translation.rstrip(" ")) != trail):
        found.append("leading or trailing spaces differ")
    return found


def forms_of(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    if message.get("numerus") == "yes":
        return translation, [form.text or "" for form in forms]
    return translation, [translation.text or ""]


def check(paths):
    problems = 0
    for path in paths:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation, forms = forms_of(message)
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    print("%s: %s: unfinished: %r" % (os.path.basename(path), name, source))
                    problems += 1
                    continue
                for form in forms:
                    if source and not form:
                        print("%s: %s: empty translation: %r" % (os.path.basename(path), name, source))
                        problems += 1
                    for fault in faults(source, form) if form else []:
                        print("%s: %s: %s: %r -> %r" % (os.path.basename(path), name, fault, source, form))
                        problems += 1
    return problems


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def export(language):
    texts = {}
    for path in files_of(language):
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation, forms = forms_of(message)
                entry = texts.setdefault(source, ["", []])
                if translation is not None and translation.get("type") != "unfinished" and any(forms):
                    entry[0] = " || ".join(forms)
                entry[1].append(context.findtext("name"))
    for source, (translation, contexts) in texts.items():
        print("%s\t%s\t%s" % (escape(source), escape(translation), ",".join(sorted(set(contexts)))))


def apply(language, table):
    translations = {}
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            columns = line.rstrip("\n").split("\t")
            if len(columns) >= 2 and columns[1]:
                translations[unescape(columns[0])] = unescape(columns[1])
    bad = 0
    for source, translation in translations.items():
        for form in translation.split(" || "):
            for fault in faults(source, form):
                print("refused: %s: %r -> %r" % (fault, source, form))
                bad += 1
    if bad:
        return bad
    for path in files_of(language):
        tree = ET.parse(path)
        for message in tree.getroot().iter("message"):
            source = message.findtext("source") or ""
            if source not in translations:
                continue
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for form in translations[source].split(" || "):
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = translations[source]
        tree.write(path, encoding="utf-8", xml_declaration=True)
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        paths = argv[2:] or sorted(os.path.join(HERE, name) for name in os.listdir(HERE) if name.endswith(".ts"))
        return 1 if check(paths) else 0
    if len(argv) == 3 and argv[1] == "export":
        export(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "apply":
        return 1 if apply(argv[2], argv[3]) else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
