# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's areas as its --help lists them: each country with its states."""
import re
import subprocess


def areas(program):
    """[(country code, country name, [(state code, state name), ...]), ...]"""
    text = subprocess.run([program, "--help"], capture_output=True, check=True).stdout.decode()
    block = text[text.index("LAND ist"):text.index("DATUM ist")]
    countries = []
    for part in re.split(r"\n  (?=[A-Z]{2} )", block)[1:]:
        part = " ".join(part.split())
        head, _, rest = part.partition("):")
        code, name = head.split(" ", 1)
        name = name.split(" (")[0]
        items = rest.split(" Die Länder")[0].strip().removesuffix(".").split(", ")
        states = [tuple(item.split(" ", 1)) for item in items]
        countries.append((code, name, states))
    return countries


def state_names(program):
    """{state code: name} of every country."""
    return {code: name for _, _, states in areas(program) for code, name in states}
