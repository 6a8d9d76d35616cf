#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
"""Runs scripts/extract-strings on a small source tree and checks the tables it writes."""
import pathlib
import re
import subprocess
import sys
import tempfile

script = sys.argv[1]
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


with tempfile.TemporaryDirectory() as tmp:
    root = pathlib.Path(tmp)
    (root / "src/office").mkdir(parents=True)
    (root / "translations").mkdir()
    (root / "src/office/Office.cpp").write_text(
        '// localized("In a comment") is not a text\n'
        'auto a = localized("Refresh");\n'
        'auto b = localized("office.task.drafting",\n'
        '                   "Drafting the "\n'
        '                   "report");\n'
        'constexpr TextKey failures[] = {textKey("mission.failure.timeout", "Took \\"too\\" long"),\n'
        '                                textKey("Café")};\n'
        'auto c = localized(runtimeKey);\n', encoding="utf-8")
    (root / "translations/de.po").write_text(
        'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        '# kept translator note\nmsgid "Refresh"\nmsgstr "Aktualisieren"\n\n'
        'msgid "Gone"\nmsgstr "Weg"\n', encoding="utf-8")

    run = subprocess.run([script, "--src", str(root / "src"), "--translations", str(root / "translations")],
                         capture_output=True, text=True)
    expect(run.returncode == 0, f"exit {run.returncode}: {run.stderr}")
    expect("unused: Gone" in run.stdout, "the key no longer used is reported")
    expect(len(list((root / "translations").glob("*.po"))) == 20, "a table for each of the 20 languages")

    en = (root / "translations/en.po").read_text(encoding="utf-8")
    de = (root / "translations/de.po").read_text(encoding="utf-8")
    expect('msgid "office.task.drafting"\nmsgstr "Drafting the report"' in en, "symbolic key with English")
    expect('msgid "mission.failure.timeout"\nmsgstr "Took \\"too\\" long"' in en, "a key kept in a table")
    expect('msgid "Café"\nmsgstr "Café"' in en, "an English key is its own text")
    expect("In a comment" not in en and "runtimeKey" not in en, "comments and run-time keys are skipped")
    expect('# kept translator note\n#: src/office/Office.cpp\nmsgid "Refresh"\nmsgstr "Aktualisieren"' in de,
           "existing translations and notes are kept")
    expect('msgid "office.task.drafting"\nmsgstr ""' in de, "new keys are untranslated elsewhere")
    expect('msgid "Gone"\nmsgstr "Weg"' in de, "an unused translation is not thrown away")
    for po in (root / "translations").glob("*.po"):
        check = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(po)], capture_output=True, text=True)
        expect(check.returncode == 0, f"{po.name} compiles: {check.stderr}")

    again = subprocess.run([script, "--check", "--src", str(root / "src"), "--translations",
                            str(root / "translations")], capture_output=True, text=True)
    expect(again.returncode == 0, "a second run finds nothing to change")

    # A complete table: every key translated, none left over, the same values in argument order.
    (root / "src/office/Office.cpp").write_text(
        'auto a = localized("Refresh");\nauto b = localized("%@ rose %d places in %@");\n', encoding="utf-8")
    subprocess.run([script, "--prune", "--src", str(root / "src"), "--translations", str(root / "translations")],
                   capture_output=True, text=True)
    de_path = root / "translations/de.po"
    expect("Gone" not in de_path.read_text(encoding="utf-8"), "--prune drops what the code no longer uses")

    def complete(translation):
        """Fills every other table, with `translation` for the sentence, and asks whether they are complete."""
        for po in (root / "translations").glob("*.po"):
            if po.name == "en.po":
                continue
            text = po.read_text(encoding="utf-8").replace('msgid "Refresh"\nmsgstr ""', 'msgid "Refresh"\nmsgstr "R"')
            text = re.sub(r'(msgid "%@ rose %d places in %@"\nmsgstr )"[^\n]*"',
                          lambda m: m.group(1) + f'"{translation}"', text)
            po.write_text(text, encoding="utf-8")
        return subprocess.run([script, "--check", "--complete", "--src", str(root / "src"), "--translations",
                               str(root / "translations")], capture_output=True, text=True)

    expect(complete("").returncode == 1, "an untranslated key keeps a table incomplete")
    expect(complete("In %3$@ stieg %1$@ um %2$d Plätze").returncode == 0, "positional values in another order")
    expect(complete("%@ stieg um %@ Plätze in %@").returncode == 1, "a number shown as a text is another value")
    expect(complete("%@ stieg um %d Plätze").returncode == 1, "a value left out")

    # A text with a count gets the language's forms; what was translated before it had one is kept in each.
    (root / "src/office/Office.cpp").write_text(
        'auto a = localized("Refresh");\n'
        'auto d = localizedPlural("%d day left", "%d days left", days);\n'
        'auto e = localizedCount("%d app", "%d apps", apps.size());\n', encoding="utf-8")
    pl_path = root / "translations/pl.po"
    pl_path.write_text(pl_path.read_text(encoding="utf-8") + '\nmsgid "%d day left"\nmsgstr "Zostało dni: %d"\n',
                       encoding="utf-8")
    subprocess.run([script, "--prune", "--src", str(root / "src"), "--translations", str(root / "translations")],
                   capture_output=True, text=True)
    en = (root / "translations/en.po").read_text(encoding="utf-8")
    pl = pl_path.read_text(encoding="utf-8")
    ar = (root / "translations/ar.po").read_text(encoding="utf-8")
    expect('msgid "%d day left"\nmsgid_plural "%d days left"\nmsgstr[0] "%d day left"\nmsgstr[1] "%d days left"'
           in en, "English has its two forms")
    expect('msgid "%d app"\nmsgid_plural "%d apps"' in en, "a count filled in place is found too")
    expect("Plural-Forms: nplurals=3;" in pl and pl.count('"Zostało dni: %d"') == 3, "Polish keeps three forms")
    expect("msgstr[5] \"\"" in ar, "Arabic has six forms")
    for po in (root / "translations").glob("*.po"):
        check = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(po)], capture_output=True, text=True)
        expect(check.returncode == 0, f"{po.name} with plurals compiles: {check.stderr}")

    def with_forms(forms):
        pl_path.write_text(re.sub(r'msgstr\[0\][^\n]*\nmsgstr\[1\][^\n]*\nmsgstr\[2\][^\n]*',
                                  "\n".join(f'msgstr[{n}] "{f}"' for n, f in enumerate(forms)),
                                  pl_path.read_text(encoding="utf-8")), encoding="utf-8")
        return subprocess.run([script, "--check", "--complete", "--src", str(root / "src"), "--translations",
                               str(root / "translations")], capture_output=True, text=True).stderr

    expect("pl: not every form" in with_forms(["Został %d dzień", "Zostały %d dni", ""]), "a missing form")
    expect("pl: other values" in with_forms(["Został %@ dzień", "Zostały %d dni", "Zostało %d dni"]),
           "a form with another kind of value")
    expect("pl:" not in with_forms(["Został jeden dzień", "Zostały %d dni", "Zostało %d dni"]),
           "a form may leave its count out")

for f in failures:
    print("FAILED: " + f)
sys.exit(1 if failures else 0)
