# SPDX-License-Identifier: GPL-3.0-or-later
"""The events of an iCalendar export, read with python3-icalendar so that folding and
escaping are undone by a parser of its own rather than by the test."""
import icalendar


def read_events(text):
    """Each VEVENT as (date, summary, categories), in the order written."""
    found = []
    for event in icalendar.Calendar.from_ical(text).walk("VEVENT"):
        categories = event.get("CATEGORIES")
        found.append((event.decoded("DTSTART"), str(event["SUMMARY"]),
                      [str(c) for c in categories.cats] if categories is not None else []))
    return found
