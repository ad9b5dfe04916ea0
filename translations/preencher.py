#!/usr/bin/env python3
"""Fills the Spanish and English .ts files from textos.tsv.

Workflow: write the Portuguese text in the code with tr(); run
`cmake --build build --target update_translations` (lupdate adds the new
source texts to the .ts files); add a line "portuguese<TAB>spanish<TAB>english"
to textos.tsv ("\\n" stands for a line break, "\\r" for a carriage return); run this script. A source text without a line is reported and
left unfinished, so the build shows it in Portuguese.
"""
import html
import pathlib
import re
import sys

aqui = pathlib.Path(__file__).resolve().parent
textos = {}
for linha in (aqui / "textos.tsv").read_text(encoding="utf-8").splitlines():
    if not linha.strip() or linha.startswith("#"):
        continue
    # "\n" in the glossary stands for a line break of the text, "\r" for a
    # carriage return (a line break of the operator message window).
    pt, es, en = (c.replace("\\n", "\n").replace("\\r", "\r") for c in linha.split("\t"))
    textos[pt] = {"es": es, "en": en}

faltando = set()
for idioma in ("es", "en"):
    arquivo = aqui / f"desossa_{idioma}.ts"
    xml = arquivo.read_text(encoding="utf-8")

    def traduzir(m):
        # lupdate writes a carriage return as <byte value="xd"/>.
        fonte = html.unescape(m.group(1).replace('<byte value="xd"/>', "\r"))
        if fonte not in textos:
            faltando.add(fonte)
            return m.group(0)
        alvo = html.escape(textos[fonte][idioma], quote=False).replace("\r", '<byte value="xd"/>')
        return f"<source>{m.group(1)}</source>\n        <translation>{alvo}</translation>"

    xml = re.sub(r"<source>(.*?)</source>\s*<translation[^>]*>.*?</translation>", traduzir, xml, flags=re.S)
    arquivo.write_text(xml, encoding="utf-8")

for f in sorted(faltando):
    print(f"sem tradução: {f}", file=sys.stderr)
sys.exit(1 if faltando else 0)
