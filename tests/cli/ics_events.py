# SPDX-License-Identifier: GPL-3.0-or-later
"""The events of an iCalendar export, read with python3-icalendar so that folding and
escaping are undone by a parser of its own rather than by the test."""
import icalendar


def read_events(text, with_description=False):
    """Each VEVENT as (date, summary, categories), with_description also its
    DESCRIPTION ("" for none), in the order written."""
    found = []
    for event in icalendar.Calendar.from_ical(text).walk("VEVENT"):
        categories = event.get("CATEGORIES")
        row = (event.decoded("DTSTART"), str(event["SUMMARY"]),
               [str(c) for c in categories.cats] if categories is not None else [])
        if with_description:
            row += (str(event.get("DESCRIPTION", "")),)
        found.append(row)
    return found
