#!/usr/bin/env python3
"""Builds db/inventario.txt from the schema inventory.

    python3 db/tools/inventario.py PATH/schema-inventory.md [OUTPUT]

Reads the "## Tables and views" section of the inventory and writes one line
per table or view ("schema.table") and one per column ("schema.table.column"),
lower case and sorted. The test suite compares the file with
information_schema of a freshly migrated database, so every line must name an
object the migrations create.

Rules for the first cell of a column row:
  - "NAME (other spelling, ...)"   -> NAME (the parenthesis holds spellings or
                                      remarks such as "(result)");
  - "A1, A2, A3"                   -> one column per name;
  - "(identifier)"                 -> identifier (a named column whose table
                                      the inventory could not state);
  - "(words, unnamed)" and similar -> skipped: no column name is given, the
                                      schema chose its own.
OUTPUT defaults to inventario.txt in db/, the parent of this script's folder.
"""
import os
import re
import sys

# Headings of the section that are not base objects of the database.
HEADINGS_SKIPPED = {
    "(derived and alias result columns — no base table)",
    "Columns named without a table in the Parts",
    "Result-set columns and aliases referenced by the Parts (not table columns)",
    "DUAL",  # Oracle's one-row table; orafce provides oracle.dual.
}

# Headings that do not carry "SCHEMA.TABLE" and the object that implements them.
HEADINGS_MAPPED = {
    "ALL_USERS": "korva.all_users",  # view over the login roles
    "RECEPCAO_PRODUTO (schema not stated)": "korva_ven.recepcao_produto",
}

# Lines of the inventory that name no real column or table, one reason each.
EXCLUDED = {
    # Q_VerificaDestino result columns: aggregates computed over the order's
    # destinations, listed under the table by their result names only.
    "korva_pec.destino_abate.ativo": "LAYOUT_EXP.ATIVO of the destination's layout, not a destination column",
    "korva_pec.destino_abate.data_abate_op": "slaughter date of the order (ORDEM_PRODUCAO.DATA_ABATE), not a destination column",
    "korva_pec.destino_abate.layout": "result name of LAYOUT_ETIQUETA, which is listed itself",
    "korva_pec.destino_abate.mes_minino_cronologia": "result alias spelled 'minino'; the base column is mes_minimo_cronologia",
    "korva_pec.destino_abate.ordem_exportacao": "count of the order's destination rows, not a column",
    # The inventory could not tell whether the aisle belongs to the shelf or to
    # its slot; the schema keeps it on the shelf (korva_pcp.prateleira.corredor).
    "korva_pcp.item_prateleira.corredor": "aisle of the shelf: korva_pcp.prateleira.corredor",
}

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_$#]*$")
QUALIFIED = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\.([A-Za-z_][A-Za-z0-9_$#]*)$")


class InventoryError(Exception):
    pass


def table_of(heading):
    """Object name of a "### ..." heading, or None when the heading is skipped."""
    heading = heading.strip()
    if heading in HEADINGS_SKIPPED:
        return None
    if heading in HEADINGS_MAPPED:
        return HEADINGS_MAPPED[heading]
    m = QUALIFIED.match(heading)
    if not m:
        raise InventoryError("unknown heading: %r (map it or skip it)" % heading)
    return ("%s.%s" % m.groups()).lower()


def columns_of(cell):
    """Column names of the first cell of a column row (possibly none)."""
    cell = cell.strip()
    if cell.startswith("("):
        inner = cell[1:cell.find(")")] if ")" in cell else cell[1:]
        inner = inner.strip()
        return [inner.lower()] if IDENT.match(inner) else []
    # Drop a trailing remark in parentheses: other spellings, "(result)", ...
    cell = re.sub(r"\s*\(.*\)\s*$", "", cell)
    names = [n.strip() for n in cell.split(",")]
    for n in names:
        if not IDENT.match(n):
            raise InventoryError("column cell not understood: %r" % cell)
    return [n.lower() for n in names]


def parse(text):
    lines = text.splitlines()
    try:
        start = lines.index("## Tables and views") + 1
    except ValueError:
        raise InventoryError('section "## Tables and views" not found')
    entries = set()
    table = None
    in_grid = False
    for line in lines[start:]:
        if line.startswith("## "):
            break
        if line.startswith("### "):
            table = table_of(line[4:])
            if table:
                entries.add(table)
            in_grid = False
            continue
        if not line.startswith("|"):
            in_grid = False
            continue
        cells = line.split("|")
        first = cells[1].strip() if len(cells) > 1 else ""
        if first == "Column":
            in_grid = True
            continue
        if not in_grid or set(first) <= set("-: ") or table is None:
            continue
        for col in columns_of(first):
            entries.add("%s.%s" % (table, col))
    return sorted(e for e in entries if e not in EXCLUDED)


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    try:
        entries = parse(text)
    except InventoryError as e:
        sys.stderr.write("inventario.py: %s\n" % e)
        return 1
    out = argv[2] if len(argv) == 3 else os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "inventario.txt")
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(e + "\n" for e in entries))
    tables = sum(1 for e in entries if e.count(".") == 1)
    print("%s: %d tables/views, %d columns" % (out, tables, len(entries) - tables))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
