#!/usr/bin/env python3
"""Derives every report of the README's walk-through (the step folders beside this file) from
the files of examples/ alone, by the suite's rules, without running any program: each step's
inputs are this script's own results of the steps before it.

    derive_walk.py EXAMPLES SUPPORT WALK           compare with WALK/<step>/outputs/, exit 1 on a difference
    derive_walk.py EXAMPLES SUPPORT WALK --write   write WALK/<step>/outputs/
"""
import math
import os
import struct
import sys
import tempfile
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True   # nothing written beside the sources
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'SW', 'skewfit', 'test', 'e2e'))
import derive_report as skewfit  # noqa: E402  the amount report's own derivation

MISSING = -99.0

# ---------------------------------------------------------------------------------------------
# Numbers to text, as the suite writes them


def f32(x):
    """x held in single precision."""
    return struct.unpack('f', struct.pack('f', x))[0]


def decimal(v, single=False):
    """The value's decimal form at its precision: its exact value rounded half away from zero
    to 7 significant digits (single) or 15 (double)."""
    d = Decimal(f32(v) if single else float(v))
    if d == 0:
        return Decimal(0)
    places = d.adjusted() - (7 if single else 15) + 1
    return d.quantize(Decimal(1).scaleb(places), rounding=ROUND_HALF_UP)


def pattern(v, pat, single=False):
    """A format pattern ("#######0.0", "####0.#0", " ###0.0", "####"): rounded half away from
    zero on the decimal form, every place after the point written, no minus sign on a zero."""
    lead = pat[:len(pat) - len(pat.lstrip(' '))]
    body = pat.lstrip(' ')
    whole_places, _, frac_places = body.partition('.')
    q = decimal(v, single).quantize(Decimal(1).scaleb(-len(frac_places)), rounding=ROUND_HALF_UP)
    if q == 0:
        q = abs(q)
    text = format(abs(q), 'f')
    whole, _, frac = text.partition('.')
    if whole == '0' and not whole_places.endswith('0'):
        whole = ''
    if not frac_places and whole == '':
        return lead
    return lead + ('-' if q < 0 else '') + whole + ('.' + frac if frac_places else '')


def digits(v, single=False):
    """The shortest text of a number: 15 (7) significant digits, no trailing zeros, no zero
    before the point of a value below 1 in magnitude."""
    d = decimal(v, single)
    if d == 0:
        return '0'
    text = format(abs(d), 'f')
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    if text.startswith('0.'):
        text = text[1:]
    return ('-' if d < 0 else '') + text


def numtext(v, single=False):
    """Number text: a sign blank in front of a value not negative."""
    t = digits(v, single)
    return t if t.startswith('-') else ' ' + t


def item(v, single=False):
    """A number printed as an item: its number text and one blank."""
    return numtext(v, single) + ' '


def right(text, w):
    """Right-aligned in w characters: blanks in front, only the last w kept."""
    return (' ' * w + text)[-w:]


def cut_down(v, places):
    """Cut down (toward minus infinity) to `places` decimals, on the single value's decimal form."""
    return float(decimal(v, True).quantize(Decimal(1).scaleb(-places), rounding=ROUND_FLOOR))


def number(text):
    """The value of a field: a number, or None for a field that holds none."""
    try:
        return float(text)
    except ValueError:
        return None


def observed(v):
    return v is not None and v != MISSING


# ---------------------------------------------------------------------------------------------
# Files


def lines_of(data):
    """The lines of a file's text (CR LF or LF), without a last empty line."""
    text = data.decode('latin-1')
    parts = text.replace('\r\n', '\n').split('\n')
    if parts and parts[-1] == '':
        parts.pop()
    return parts


def crlf(lines):
    return ''.join(line + '\r\n' for line in lines).encode('latin-1')


def fields(line):
    return [f.strip(' ') for f in line.split(',')]


def station_text(line):
    """The text before the first comma when it stands at the second character or later."""
    at = line.find(',')
    return line[:at] if at >= 1 else line


def mdy(text):
    m, d, y = text.strip().split('/')
    return int(m), int(d), int(y)


def leap(y):
    return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)


MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def days_in(m, y):
    return 29 if m == 2 and leap(y) else MONTH_DAYS[m - 1]


def std_week(m, d):
    """Standard week: 29 February in week 9, 24 to 31 December in week 52."""
    if m == 2 and d == 29:
        return 9
    n = sum(MONTH_DAYS[:m - 1]) + d
    return min((n - 1) // 7 + 1, 52)


def season_of(m):
    return 1 if m <= 2 else 2 if m <= 5 else 3 if m <= 9 else 4


def daily_records(lines):
    """(date text, [values as texts]) of a daily file's records."""
    return [(f[0], f[1:]) for f in (fields(line) for line in lines[2:])]


def weekly_values(lines):
    """[(year, [52 values])] of a weekly series file (None for a field that is no number)."""
    recs = [fields(line) for line in lines[2:]]
    assert len(recs) % 52 == 0
    return [(int(float(recs[k + 51][0])), [number(r[2]) for r in recs[k:k + 52]])
            for k in range(0, len(recs), 52)]


def monthly_values(lines):
    recs = [fields(line) for line in lines[2:]]
    assert len(recs) % 12 == 0
    return [(int(float(recs[k + 11][0])), [number(r[2]) for r in recs[k:k + 12]])
            for k in range(0, len(recs), 12)]


# ---------------------------------------------------------------------------------------------
# Data preparation


def calshift(data, order):
    """Dates rewritten as month/day/year; order is the order of the parts in the input, such
    as 'mdy' or 'ymd'; station line without commas, date heading "Date"."""
    lines = lines_of(data)
    head = lines[1].split(',', 1)
    out = [lines[0].replace(',', ''), 'Date,' + head[1]]
    for line in lines[2:]:
        date, rest = line.split(',', 1)
        date = date.strip(' ')
        sep = next(c for c in date if not c.isdigit())
        parts = dict(zip(order, (int(p) for p in date.split(sep))))
        out.append('%d/%d/%d,%s' % (parts['m'], parts['d'], parts['y'], rest))
    return crlf(out)


def ingest(data, codes, weekly=False):
    """The ingestor's result for a program of the required codes: a single-variable daily file
    (two values for two codes), its values printed as items."""
    lines = lines_of(data)
    heads = fields(lines[1])[1:]
    cols = [next(i for i, h in enumerate(heads) if c in h) for c in codes]
    out = [lines[0].replace(',', ''), ','.join(['Date'] + [heads[c] for c in cols])]
    assert not weekly
    for date, values in daily_records(lines):
        out.append(date + ''.join(',' + item(float(values[c])) for c in cols))
    return crlf(out)


def periodfetch(data, keep, start, end):
    """The records of the calendar window in every year of the range, with the kept headings'
    columns copied as text."""
    lines = lines_of(data)
    heads = fields(lines[1])
    cols = [heads.index(h) for h in keep]
    (sm, sd, sy), (em, ed, ey) = mdy(start), mdy(end)
    out = [lines[0].replace(',', ''), ','.join(['Date'] + keep)]
    for line in lines[2:]:
        f = fields(line)
        m, d, y = mdy(f[0])
        if sy <= y <= ey and sm * 100 + sd <= m * 100 + d <= em * 100 + ed:
            out.append(','.join([f[0]] + [f[c] for c in cols]))
    return crlf(out)


def measureswap(data):
    """The canonical daily file: columns found by their codes, units converted, -99 for an
    empty field and for a column that no heading fills."""
    lines = lines_of(data)
    heads = [h.upper().replace(' ', '') for h in lines[1].split(',')]
    codes = ['MAXT', 'MINT', 'RH1', 'RH2', 'WS', 'RF', 'SS', 'EVP']
    where = {}
    for k, h in enumerate(heads):
        for c in codes:
            if c in h:
                where[c] = k
    factor = {'WS(MPS)': 3.6, 'WS(MPH)': 1.609344, 'RF(IN)': 25.4, 'RF(CM)': 10}
    out = [station_text(lines[0]), 'DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)']
    for line in lines[2:]:
        f = [x.strip(' ') for x in line.split(',')]
        row = [f[0]]
        for c in codes:
            v = MISSING
            if c in where and f[where[c]] != '':
                v = f32(float(f[where[c]]))
                if heads[where[c]] in factor:
                    v = math.floor(10 * (v * factor[heads[where[c]]]) + 0.5) / 10
            row.append(pattern(v, '#######0' if c in ('RH1', 'RH2') else '#######0.0', True))
        out.append(','.join(row))
    return crlf(out)


def relabel_copy(data):
    return data


# ---------------------------------------------------------------------------------------------
# Summaries and normals


def aggregate(data, mode):
    """The aggregator's report of one mode ('Weekly', 'Monthly'): totals of RF, EVP and PET,
    means of the rest, -99 for a period no value observed."""
    lines = lines_of(data)
    names = [h.replace(' ', '').upper() for h in lines[1].strip(' ').split(',')][1:]
    periods = 52 if mode == 'Weekly' else 12
    total = [any(k in n for k in ('EVP', 'RF', 'PET')) for n in names]
    years = []   # [(year, {(p, j): [sum, count]})]
    for date, values in daily_records(lines):
        m, d, y = mdy(date)
        if not years or years[-1][0] != y:
            years.append((y, {}))
        p = std_week(m, d) if mode == 'Weekly' else m
        for j, t in enumerate(values):
            v = float(t)
            if v == MISSING:
                continue
            cell = years[-1][1].setdefault((p, j), [0.0, 0])
            cell[0] += v
            cell[1] += 1
    if mode == 'Weekly':
        station = lines[0][:lines[0].find(',') + 1] if ',' in lines[0] else lines[0]
    else:
        station = station_text(lines[0])
    out = [station, ('Year,Week,' if mode == 'Weekly' else 'Year,Month,') + ','.join(names)]
    for y, cells in years:
        for p in range(1, periods + 1):
            row = [str(y), str(p)]
            for j, n in enumerate(names):
                pat = '#######0' if n.startswith(('RH1', 'RH2')) else '#######0.0'
                if (p, j) not in cells:
                    row.append(pattern(MISSING, pat))
                    continue
                s, c = cells[(p, j)]
                row.append(pattern(f32(s if total[j] else s / c), pat, True))
            out.append(','.join(row))
    return crlf(out)


MONTHS3 = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']


def normals(data, stem):
    """The normal program's four files: {name: content}. Single-precision sums; daily normals
    cut down to a tenth (RH to a whole number); period normals rounded half up, a total column
    (RF, EVP, PET) divided by the years that observed the period; -99 for a normal that rests
    on no observed value."""
    lines = lines_of(data)
    names = [h.replace(' ', '').upper() for h in lines[1].strip(' ').split(',')][1:]
    recs = daily_records(lines)
    years = [mdy(d)[2] for d, _ in recs]
    first, last = years[0], max(years)
    station = station_text(lines[0])

    def pat(n):
        return '#######0' if n.startswith(('RH1', 'RH2')) else '#######0.0'

    files = {}
    # daily
    cells = {}
    for date, values in recs:
        m, d, y = mdy(date)
        for j, t in enumerate(values):
            v = f32(float(t))
            if v == MISSING:
                continue
            c = cells.setdefault((j, m, d), [0.0, 0])
            c[0] = f32(c[0] + v)
            c[1] += 1
    out = [station, 'Month,Date,' + ','.join(names)]
    for m in range(1, 13):
        for d in range(1, days_in(m, 2000) + 1):
            row = [MONTHS3[m - 1], str(d)]
            for j, n in enumerate(names):
                if (j, m, d) not in cells:
                    row.append(pattern(MISSING, pat(n)))
                    continue
                s, c = cells[(j, m, d)]
                mean = f32(s / c)
                v = cut_down(mean, 0 if 'RH' in n else 1)
                row.append(pattern(v, pat(n), True))
            out.append(','.join(row))
    files[stem + '_Daily.csv'] = crlf(out)
    # weekly, monthly, seasonal
    kinds = [('_week.csv', 'Week', 52, lambda m, d: std_week(m, d), lambda p: str(p), 'data base : '),
             ('_Month.csv', 'Month', 12, lambda m, d: m, lambda p: str(p), 'data base : '),
             ('_season.csv', 'Season', 4, lambda m, d: season_of(m),
              lambda p: ['Winter (Jan-Feb)', 'Summer (Mar-May)', 'Southwest (Jun-Sep)',
                         'Northeast (Oct-Dec)'][p - 1], 'Data base : ')]
    for suffix, head, periods, period, label, base in kinds:
        sums, seen = {}, {}
        for date, values in recs:
            m, d, y = mdy(date)
            p = period(m, d)
            for j, t in enumerate(values):
                v = f32(float(t))
                if v == MISSING:
                    continue
                c = sums.setdefault((p, j), [0.0, 0])
                c[0] = f32(c[0] + v)
                c[1] += 1
                seen.setdefault((p, j), set()).add(y)
        out = [station, head + ',' + ','.join(names)]
        for p in range(1, periods + 1):
            row = [label(p)]
            for j, n in enumerate(names):
                if (p, j) not in sums:
                    row.append(pattern(MISSING, pat(n)))
                    continue
                s, c = sums[(p, j)]
                total = 'RF' in n or 'EVP' in n or 'PET' in n
                normal = f32(s / len(seen[(p, j)]) if total else s / c)
                if 'RH' in n:
                    v = float(math.floor(normal + 0.5))
                else:
                    v = math.floor(f32(10 * normal) + 0.5) / 10
                row.append(pattern(v, pat(n)))
            out.append(','.join(row))
        out += ['', base + item(first) + '-' + item(last)]
        files[stem + suffix] = crlf(out)
    return files


# ---------------------------------------------------------------------------------------------
# Rainfall analysis


def stats(values):
    """Mean, SD and CV over the years that observed a period (None: not observed). The mean
    is S / n whatever the spread; the SD needs two years; no CV of a mean of 0."""
    obs = [v for v in values if v is not None]
    n = len(obs)
    if n == 0:
        return 0.0, 0.0, 0.0
    s, q = sum(obs), sum(v * v for v in obs)
    mean = s / n
    sd = math.sqrt(max(q - s * s / n, 0.0) / (n - 1)) if n > 1 else 0.0
    return mean, sd, 100 * sd / mean if mean != 0 else 0.0


def wetcounter(data, stem):
    """Wetcounter's four reports: rainy days (2.5 mm or more) and rainfall per period and year,
    -99 for a period of a year that observed no day of it; statistics over the years that did."""
    lines = lines_of(data)
    station = station_text(lines[0])
    recs = []
    for date, values in daily_records(lines):
        m, d, y = mdy(date)
        recs.append((y, m, d, float(values[0])))
    blocks = []
    for r in recs:
        if not blocks or blocks[-1][0] != r[0]:
            blocks.append((r[0], []))
        blocks[-1][1].append(r)
    first, last = recs[0][0], recs[-1][0]
    kinds = {'Weekly': (52, lambda m, d: std_week(m, d)), 'Monthly': (12, lambda m, d: m),
             'Annual': (1, lambda m, d: 1), 'Seasonal': (4, lambda m, d: season_of(m))}

    def tallies(periods, period):
        """[(year, [(rain, days) or None per period])]"""
        out = []
        for y, rs in blocks:
            cells = [None] * periods
            for _, m, d, v in rs:
                if v == MISSING:
                    continue
                p = period(m, d) - 1
                rain, days = cells[p] or (0.0, 0)
                cells[p] = (rain + v, days + (1 if v >= 2.5 else 0))
            out.append((y, cells))
        return out

    def cell(c, k, pat, w):
        return right(pattern(MISSING if c is None else c[k], pat), w)

    def stat_fields(tal, p):
        rain = stats([c[p][0] if c[p] else None for _, c in tal])
        days = stats([c[p][1] if c[p] else None for _, c in tal])
        return ','.join([right(pattern(x, '####0.#0'), 8) for x in rain] +
                        [right(pattern(x, '####0.#0'), 10) for x in days])

    files = {}
    base = ['', 'Data base :%d-%d' % (first, last)]
    for kind, head, width, count_pat, stat_heads in (
            ('Weekly', 'Year,week,Wetcounter,Rainfall', 4, '#########0',
             ['    ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter',
              'Week,    Mean,      SD,      CV,      Mean,        SD,        CV']),
            ('Monthly', 'Year,Month,Wetcounter,Rainfall', 5, '#######0.0',
             ['Month,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter',
              '     ,    Mean,      SD,      CV,      Mean,        SD,        CV'])):
        periods = kinds[kind][0]
        tal = tallies(*kinds[kind])
        out = ['', kind + ' wetcounter', '', station, head]
        for y, cells in tal:
            for p in range(periods):
                out.append(','.join([right(str(y), 4), right(str(p + 1), width), cell(cells[p], 1, count_pat, 10),
                                     cell(cells[p], 0, '#####0.0', 8)]))
        out += [''] + stat_heads
        out += [right(str(p + 1), width) + ',' + stat_fields(tal, p) for p in range(periods)]
        files['%s %s wetcounter.csv' % (stem, kind)] = crlf(out + base)

    tal = tallies(*kinds['Annual'])
    out = ['', 'Annual wetcounter', '', station, 'Year,Wetcounter,Rainfall']
    for y, cells in tal:
        out.append(','.join([right(str(y), 4), cell(cells[0], 1, '####0.#0', 10), cell(cells[0], 0, '####0.#0', 8)]))
    out += ['', 'Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter',
            '    Mean,      SD,      CV,      Mean,        SD,        CV', stat_fields(tal, 0)]
    files[stem + ' Annual wetcounter.csv'] = crlf(out + base)

    tal = tallies(*kinds['Seasonal'])
    out = ['', 'Seasonal wetcounter', '', station,
           '    ,    Winter,  Winter,   Summmer, Summmer,South West,South West,Norht East,Norht East',
           'Year,Wetcounter,Rainfall,Wetcounter,Rainfall,Wetcounter,  Rainfall,Wetcounter,  Rainfall']
    for y, cells in tal:
        row = [right(str(y), 4)]
        for p, w in zip(range(4), (8, 8, 10, 10)):
            row += [cell(cells[p], 1, '####0.#0', 10), cell(cells[p], 0, '####0.#0', w)]
        out.append(','.join(row))
    out += ['', 'Season              ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter',
            '                    ,    Mean,      SD,      CV,      Mean,        SD,        CV']
    labels = ['Winter (Jan-Feb)    ,', 'Summer (Mar-May)    ,', 'South West (Jun-Sep),', 'North East (Oct-Dec),']
    out += [labels[p] + stat_fields(tal, p) for p in range(4)]
    files[stem + ' Seasonal wetcounter.csv'] = crlf(out + base)
    return files


def stormcount(data, stem):
    """The consolidated, detailed and maximum heavy-rain reports; -99 is no rain and no extreme."""
    lines = lines_of(data)
    recs = []
    for date, values in daily_records(lines):
        m, d, y = mdy(date)
        recs.append((date.strip(), y, season_of(m), float(values[0])))
    years = []
    for r in recs:
        if not years or years[-1][0] != r[1]:
            years.append((r[1], []))
        years[-1][1].append(r)
    labels = ['Winter           ', 'Summer           ', 'Southwest monsoon', 'Northeast monsoon']
    bounds = [(10, 25), (25, 50), (50, 75), (75, 100), (100, math.inf)]

    def klass(v):
        return next((k for k, (lo, hi) in enumerate(bounds) if lo <= v < hi), None)

    out = ['', 'Consolidated Heavy Rainfall Events', '', 'Station : ,' + station_text(lines[0]), '',
           '    ,                 ,10 <25,  ,25 <50,  ,50 <75,, 75 <100,,    >= 100',
           'Year,Season           ,  Days,Sum, Days,Sum, Days,Sum, Days,Sum, Days,Sum']
    for y, rs in years:
        table = [[0, 0.0] * 5 for _ in range(5)]   # row 0 the year's total, 1..4 the seasons
        for _, _, s, v in rs:
            k = klass(v) if v != MISSING else None
            if k is not None:
                table[s][2 * k] += 1
                table[s][2 * k + 1] += v
        for s in range(1, 5):
            for c in range(10):
                table[0][c] += table[s][c]

        def pairs(row):
            return ''.join(',' + right(pattern(row[2 * k], '####0'), 5) + ',' +
                           right(pattern(row[2 * k + 1], '###0.0'), 6) for k in range(5))
        for s in range(1, 5):
            out.append(str(y) + ',' + labels[s - 1] + pairs(table[s]))
        out += [str(y) + ',' + 'Total' + ' ' * 12 + pairs(table[0]), '', '']
    out += ['Winter            : Jan-Feb', 'Summer            : Mar-May', 'Southwest monsoon : Jun-Sep',
            'Northeast monsoon : Oct-Dec']
    files = {stem.upper() + '_Consolidated Heavy Rainfall Events.csv': crlf(out)}

    out = []
    for k, title, st in ((3, 'Detailed Heavy Rainfall Events Rainfall >= 75 And Rainfall < 100', 'Station,'),
                         (4, 'Detailed Heavy Rainfall Events Rainfall >= 100', 'Station ,')):
        out += ['', title, '', st + lines[0], '', 'Year,Season           ,      Date,Amount,Event']
        for y, rs in years:
            running, scount, ssum, acount, asum = None, 0, 0.0, 0, 0.0
            for date, _, s, v in rs:
                if running is not None and s != running:
                    if ssum > 0:
                        out.append('%d,%s,          ,%s,%s' % (y, labels[running - 1], right(pattern(ssum, '###0.0'), 6),
                                                                right(pattern(scount, '#####'), 5)))
                    scount, ssum = 0, 0.0
                running = s
                if v != MISSING and klass(v) == k:
                    out.append('%d,%s,%s,%s' % (y, labels[s - 1], right(date, 10), right(pattern(v, '###0.0'), 6)))
                    scount, acount, ssum, asum = scount + 1, acount + 1, ssum + v, asum + v
            if ssum > 0:
                out.append('%d,%s,          ,%s,%s' % (y, labels[running - 1], right(pattern(ssum, '###0.0'), 6),
                                                        right(pattern(scount, '#####'), 5)))
            if asum > 0:
                out += ['%d,Annual Total     ,          ,%s,%s' % (y, right(pattern(asum, '###0.0'), 6),
                                                                  right(pattern(acount, '#####'), 5)), '']
    out += ['', ',Winter            :,Jan-Feb', ',Summer            :, Mar-May', ',Southwest monsoon :,Jun-Sep',
            ',Northeast monsoon :,Oct-Dec']
    files[stem.upper() + '_Detailed Heavy Rainfall Events.csv'] = crlf(out)

    out = ['Maximum Heavy Rainfall Events', '', 'Station,' + lines[0], '', 'Date,Rainfall (mm)']
    for y, rs in years:
        best = max((r for r in rs if r[3] != MISSING), key=lambda r: r[3])   # the first of equals
        out.append(right(best[0], 10) + ',' + right(pattern(best[3], '####.0'), 6))
    files[stem.upper() + '_Maximum Heavy Rainfall Events.csv'] = crlf(out)
    return files


def rainshortfall(data):
    """Each year's deviation from the mean of the years and its drought class."""
    lines = lines_of(data)
    slots = []
    for date, values in daily_records(lines):
        key = date.strip()[-4:]
        if not slots or slots[-1][0] != key:
            slots.append([key, 0.0, False])
        v = float(values[0])
        if values[0] != '-99.9' and v != MISSING:
            slots[-1][1] = f32(slots[-1][1] + v)
            slots[-1][2] = True
    n = sum(1 for s in slots if s[2])
    grand = 0.0
    for s in slots:
        grand = f32(grand + s[1])
    mean = f32(grand / n)
    five, ten = ' ' * 5, ' ' * 10
    out = ['', five + '             rainshortfall', '', five + ' Station : ' + lines[0].replace(',', ''),
           five + '=' * 43, five + '   Sn. Year  Annual Deviation   Drought', five + '             RF(mm) (%)         Condition',
           five + '=' * 43]
    counts = {'No Drought': 0, 'Moderate': 0, 'Severe': 0}
    for i, (key, total, seen) in enumerate(slots, 1):
        row = five + right(str(i), 5) + '. ' + right(pattern(int(key), '####'), 4)
        if seen and total > 0:
            dev = 100 * (total - mean) / mean
            cls = 'No Drought'
            if dev < 0:
                mm = math.floor(abs(dev) + 0.5)
                cls = 'No Drought' if mm <= 25 else 'Moderate' if mm <= 50 else 'Severe'
            counts[cls] += 1
            row += right(pattern(total, '####0.#0', True), 8) + right(pattern(dev, '###0.###0'), 10) + '   ' + cls
        else:
            row += '  ---  NO DATA  ---'
        out.append(row)
    pct = {k: right(pattern(100 * c / n, '###0'), 4) for k, c in counts.items()}
    out += [five + '=' * 43, '', ' ' * 15 + 'Drought Information', ten + '-' * 30,
            ten + 'Drought        No. of  Drought', ten + 'Condition       years', ten + '-' * 30,
            ten + 'No Drought       ' + right(pattern(counts['No Drought'], '####'), 4) + pct['No Drought'] + '%',
            ten + 'Moderate Drought ' + right(pattern(counts['Moderate'], '###0'), 4) + pct['Moderate'] + '%',
            ten + 'Severe Drought   ' + right(pattern(counts['Severe'], '###0'), 4) + pct['Severe'] + '%',
            ten + '                 ----', ' ' * 19 + 'Total   ' + right(pattern(n, '###0'), 4), ten + '-' * 29, '',
            ten + '       Drought Criteria', ten + ' ' + '-' * 31, ten + ' Deviation (%)  Drought type',
            ten + ' ' + '-' * 31, ten + ' -25 and above  No Drought', ten + ' -26 to -50     Moderate Drought',
            ten + ' Less than -50  Severe Drought', ten + ' ' + '-' * 31]
    return crlf(out)


def transitions(blocks, limit, week):
    """WW, WD, DW, DD of a week over the 52-week blocks; a week not observed is neither state."""
    pairs = []
    if week == 1:
        pairs = [(blocks[k][51], blocks[k + 1][0]) for k in range(len(blocks) - 1)]
    else:
        pairs = [(b[week - 2], b[week - 1]) for b in blocks]
    c = {'WW': 0, 'WD': 0, 'DW': 0, 'DD': 0}
    for a, b in pairs:
        if a == MISSING or b == MISSING:
            continue
        c[('D' if a - limit < 0 else 'W') + ('D' if b - limit < 0 else 'W')] += 1
    return c


def markov(c):
    """P(W), P(D), P(W/W), P(D/W), P(D/D), P(W/D)."""
    tw, td = c['WW'] + c['WD'], c['DW'] + c['DD']
    pw = (c['WW'] + c['DW']) / (tw + td)
    ww = c['WW'] / tw if tw else 0.0
    dw = 1 - ww if tw else 0.0
    wd = c['DW'] / td if td else 0.0
    dd = 1 - wd if td else 0.0
    return pw, 1 - pw, ww, dw, dd, wd


def chosen_blocks(lines, sy, ey, single):
    recs = [fields(line) for line in lines[2:]]
    kept = [r for r in recs if sy <= int(float(r[0][-4:])) <= ey]
    vals = [f32(float(r[2])) if single else float(r[2]) for r in kept]
    return [vals[k:k + 52] for k in range(0, len(vals), 52)]


def markovchance(data, path, sw, ew, sy, ey, limits):
    lines = lines_of(data)
    blocks = chosen_blocks(lines, sy, ey, True)
    out = []
    for lim in [float(x) for x in limits.split(',')]:
        out += ['', '    MARKOVCHANCE OF RAINFALL', '              (Markov chain probability)', '',
                'Station : ' + lines[0].replace(',', ''),
                'Period  :' + numtext(sy) + '-' + digits(ey) + ' ' * 25 + 'Limit : ' + digits(lim) + ' mm',
                '=' * 60, '             INITIAL                 CONDITIONAL',
                '          PROBABILITIES             PROBABILITIES',
                '         --------------    --------------------------------',
                ' WEEK     P(W)     P(D)    P(W/W)  P(D/W)   P(D/D)   P(W/D)', '=' * 60]
        for w in range(sw, ew + 1):
            p = markov(transitions(blocks, lim, w))
            out.append(right(pattern(w, '###'), 5) + ''.join(' ' + right(pattern(x, '##0.###0'), 8) for x in p))
        out += ['=' * 60, '\f']
    out += ['', '', '', ' INPUTS', '  Data file     : ' + path, '  Starting week : %d' % sw,
            '  Ending week   : %d' % ew, '  Starting year : %d' % sy, '  Ending year   : %d' % ey,
            '  Limits        : ' + limits]
    return crlf(out)


def spellodds(data, sw, ew, sy, ey, limits):
    lines = lines_of(data)
    blocks = chosen_blocks(lines, sy, ey, False)
    out = []
    for lim in [float(x) for x in limits.split(',')]:
        p = {w: markov(transitions(blocks, lim, w)) for w in range(sw, ew + 1)}
        out += ['', '      Probabilities of Dry and Wet Spells of Consecutive Weeks',
                '                  (Markov chain probability)', '',
                '     Station : ' + lines[0].replace(',', ''),
                '     Period  : ' + digits(sy) + '-' + digits(ey) + ' ' * 25 + 'Limit : ' + digits(lim) + ' mm',
                '=' * 71, '          Consecutive Dry Probability      Consecutive Wet Probability',
                '        ------------------------------   ------------------------------',
                ' Week   Two Days Three Days  Four Days   Two Days Three Days  Four Days', '=' * 71]
        for j in range(sw, ew):
            spells = []
            for start, cond in ((1, 4), (0, 2)):   # dry: P(D), P(D/D); wet: P(W), P(W/W)
                v, row = p[j][start], []
                for n in (1, 2, 3):
                    v = v * p[j + n][cond] if j + n <= ew else 0.0
                    row.append(v)
                spells += row
            out.append(right(pattern(j, '###'), 5) + ''.join(' ' + right(pattern(x, '##0.###0'), 10) for x in spells))
        out += ['=' * 71, '\f']
    return crlf(out)


def skewfit_report(data):
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, 'weekly.csv')
        with open(path, 'wb') as f:
            f.write(data)
        text, _ = skewfit.report(path)
    return text.encode('latin-1')


def cropstress(data, windows_file):
    """Runs of drought weeks (below half the week's mean over the years, mean 5 mm or more)
    of at least each window's spell length."""
    lines = lines_of(data)
    years = weekly_values(lines)
    windows = []
    for line in lines_of(windows_file)[3:]:
        f = fields(line)
        if f[0].startswith('-----'):
            break
        windows.append((int(f[0]), int(f[1]), f[2], int(f[3])))
    out = ['', '     cropstress', '', station_text(lines[0])]
    spell_lines = 0
    for start, end, label, length in windows:
        weeks = [w for w in range(1, 53) if start <= w <= end]
        mean = {}
        for w in weeks:
            obs = [v[w - 1] for _, v in years if observed(v[w - 1])]
            mean[w] = sum(obs) / len(obs) if obs else 0.0
        out += ['', '       ' + label, '        Year  ,Drought', '              ,Week']
        spell_lines, last_year = 0, None
        for y, v in years:
            drought = [observed(v[w - 1]) and mean[w] >= 5 and v[w - 1] < mean[w] / 2 for w in weeks]
            r = 0
            while r < len(weeks):
                if not drought[r]:
                    r += 1
                    continue
                first = r
                while r + 1 < len(weeks) and drought[r + 1]:
                    r += 1
                if r - first + 1 >= length:
                    head = item(y) + ' ' if y != last_year else ' ' * 7
                    last_year = y
                    out.append('       ' + head + ',' + (' %d' % weeks[first])[-2:] + ' - ' + (' %d' % weeks[r])[-2:])
                    spell_lines += 1
                r += 1
    if spell_lines == 0:
        out.append('     No Drought ')
    out += ['', 'No of years : ' + right(str(len(years)), 4)]
    return crlf(out)


# ---------------------------------------------------------------------------------------------
# Water balance and growing season


def thornthwaite(a, s0, p, pe):
    """One step: store, AET, surplus, deficit, MAI, 1 - MAI, SMI."""
    d = p - pe
    sur = dfc = 0.0
    if d < 0:
        s = s0 * (2 * a + p - pe) / (2 * a - p + pe)
        if s < 0:
            s = 0.0
        aet = s0 - s + p
        dfc = pe - aet
    elif d == 0:
        s, aet = s0, pe
    else:
        s = s0 + p - pe
        if s - a > 0:
            sur, s = s - a, a
        aet = pe
    mai = aet / pe
    return s, aet, sur, dfc, mai, 1 - mai, s / a


def hydrotally(rain_data, pet_data, crop_data, awhc, csw, arf):
    """The weekly FAO water balance of every year; sowing week sought from CSW until the rain
    since then reaches ARF; the same 52 PET values every year, from the normal PET file."""
    rlines = lines_of(rain_data)
    rain = weekly_values(rlines)
    normal_pet = [float(fields(line)[1]) for line in lines_of(pet_data)[2:54]]
    pet = [(y, normal_pet) for y, _ in rain]
    crop = lines_of(crop_data)
    kc = [float(x) for x in crop[1:]]
    n = len(kc)
    out = []
    f8 = lambda v: right(pattern(v, '####0.00'), 8)
    for (year, p), (_, e) in zip(rain, pet):
        out += ['', ' ' * 30 + 'Weekly Waterbalance-Fao Method', 'Center : ' + rlines[0].replace(',', ''),
                'Crop   : ' + crop[0], 'Year   : %d' % year, 'Available water holding capacity : %smm' % digits(awhc),
                '=' * 85, 'WEEK     PPT     PET     KCR      WR      WU  PPT-WR     SMR     SPL     DEF    WRSI',
                '        (mm)    (mm)            (mm)    (mm)    (mm)    (mm)    (mm)    (mm)     (%)', '=' * 85]
        total, w, sow = 0.0, csw, None
        while w <= 52:
            total += p[w - 1]
            if total >= arf:
                sow = w
                break
            w += 1
        if sow is None:
            out += ['NO SOWING WEEK THIS YEAR %d' % year, 'Growing Season Exceeds Fifty Second Week']
            continue
        if sow + n - 1 > 52:
            out.append('Growing Season Exceeds Fifty Second Week')
            continue
        weeks = range(sow, sow + n)
        wr = {i: kc[i - sow] * e[i - 1] for i in weeks}
        season_wr = sum(wr[i] for i in weeks)
        store, wrsi, sum_p, sum_wu = 0.0, 100.0, 0.0, 0.0
        for i in weeks:
            pi, spl, dfc = p[i - 1], 0.0, 0.0
            d = pi - wr[i]
            if d < 0:
                s = store + pi - wr[i]
                if s < 0:
                    dfc = wr[i] - pi - store
                    s = 0.0
                    if i != sow:
                        wrsi -= 100 * dfc / season_wr
            elif d == 0:
                s = store
            else:
                s = store + pi - wr[i]
                if s - awhc > 0:
                    spl, s = s - awhc, awhc
                    if spl >= 100:
                        wrsi -= 2.1
            wu = wr[i] - dfc
            sum_p += pi
            sum_wu += wu
            store = s
            out.append(right(pattern(i, '####'), 4) + ''.join(
                f8(v) for v in (pi, e[i - 1], kc[i - sow], wr[i], wu, pi - wr[i], s, spl, dfc, wrsi)))
        out += ['-' * 85, '    ' + f8(sum_p) + ' ' * 16 + f8(season_wr) + f8(sum_wu), '=' * 85]
    return crlf(out)


def soilbudget(rain_data, pet_data, ism, awhc, sy, ey, kind):
    """The monthly Thornthwaite balance of the years from sy to ey, one page a year; PET of each
    year from the monthly PET series (Actual)."""
    rlines = lines_of(rain_data)
    rain, pet = monthly_values(rlines), monthly_values(lines_of(pet_data))
    store = ism
    out = []
    f8 = lambda v, pat: right(pattern(v, pat), 8)
    for (year, p), (_, e) in zip(rain, pet):
        if year > ey:
            break
        if year < sy:
            continue
        out += ['', '', '', ' ' * 20 + 'Monthly Waterbalance-Thornthwaite-method - ' + kind + ' Data', '',
                ' Station : ' + rlines[0].replace(',', ''),
                ' Year    :' + item(year) + ' ' * 15 + 'Available Water Holding Capacity :' + item(awhc) + 'mm',
                '=' * 77, ' Month          Poten.  Actual                          Moist.            Soil',
                '      Precip-   Evap.    Soil   Evap.                  Avail. Devia- Moisture',
                '       itaion  Trans.  Moist.  Trans. Surplus Deficit  Index    tion    Index',
                '         (mm)    (mm)    (mm)    (mm)    (mm)    (mm)', '=' * 77]
        sums = [0.0] * 5
        for m in range(12):
            s, aet, sur, dfc, mai, dev, smi = thornthwaite(awhc, store, p[m], e[m])
            store = s
            for k, v in enumerate((p[m], e[m], aet, sur, dfc)):
                sums[k] += v
            out.append(right(pattern(m + 1, '####'), 5) +
                       ''.join(f8(v, '#####0.0') for v in (p[m], e[m], s, aet, sur, dfc)) +
                       ''.join(f8(v, '####0.00') for v in (mai, dev, smi)))
        out += ['-' * 77, ' ' * 5 + f8(sums[0], '#####0.0') + f8(sums[1], '#####0.0') + ' ' * 8 +
                ''.join(f8(v, '#####0.0') for v in sums[2:]), '=' * 77, '\f']
    return crlf(out)


def seasonspan(pet_data, rain_data):
    """Growing periods: runs of weeks whose rain reaches half the PET; both files Actual."""
    rlines, plines = lines_of(rain_data), lines_of(pet_data)
    rain, pet = weekly_values(rlines), weekly_values(plines)

    def label(line):
        t = line.split(',')[0].strip(' ').replace(' ', '').upper()
        return 'ACTUAL' if t == 'YEAR' else t
    five = ' ' * 5
    r8 = lambda v, pat, w: (' ' * 8 + pattern(v, pat))[-w:]
    out = ['', '', five + 'seasonspan method', '', five + 'Station : ' + rlines[0].replace(',', ''),
           five + '=' * 29, five + 'Year Starting Ending Duration', five + '         Week   Week  (Weeks)', five + '=' * 29]
    summary = []
    for (year, p), (_, e) in zip(rain, pet):
        half = [x / 2 for x in e]
        total, open_at = 0, 0
        for i in range(1, 53):
            if p[i - 1] >= half[i - 1] and not open_at:
                open_at = i
            if p[i - 1] <= half[i - 1] and open_at:
                length = i - 1 - open_at + 1
                if length > 0:
                    out.append(five + r8(year, '###0', 4) + ' ' + r8(open_at, '####0', 7) + r8(i - 1, '####0', 6) +
                               r8(length, '####0', 6))
                    total += length
                    open_at = 0
        out += [five + '-' * 29, five + 'Total' + ' ' * 13 + r8(total, '####0', 6), '']
        summary.append(r8(year, '###0', 8) + r8(total, '####0', 8))
    out += [five + '=' * 29, '', five + 'Summary', five + '=' * 15, five + 'Year  Duration', five + '      (Weeks)',
            five + '=' * 15] + [' ' + s for s in summary] + [five + '=' * 15, '',
                                                             five + 'PPT : ' + label(rlines[1]),
                                                             five + 'PET : ' + label(plines[1])]
    return crlf(out)


def seasonreach(pet_data, rain_data, pet_name, rain_name, ews, lws, ewe, ism, awhc, kind):
    """One growing season a year from the weekly balance's moisture availability index."""
    plines = lines_of(pet_data)
    rain, pet = weekly_values(lines_of(rain_data)), weekly_values(plines)
    store, mai = ism, []
    for (_, p), (_, e) in zip(rain, pet):
        row = []
        for w in range(52):
            store, _, _, _, m, _, _ = thornthwaite(awhc, store, p[w], e[w])
            row.append(m)
        mai.append(row)
    out = ['      Length of Growing Period', 'Station : ' + plines[0].replace(',', ''),
           'Available water holding capacity :' + item(awhc) + 'mm', '=' * 44,
           '  Year  Start    End  Duration          TRF', '      (Std. Met. Week)  (Weeks)        (mm)', '=' * 44]
    r = lambda v, pat, w: right(pattern(v, pat), w)
    n = len(rain)
    for y in range(n):
        M = lambda w: mai[y][w - 1]
        start = None
        for i in range(ews, 53):
            if i > lws:
                break
            if M(i) >= 0.5 and M(i + 1) > 0.5:
                start = i
                break
        if start is None:
            out.append(r(rain[y][0], '####0', 6) + '       NO GROWING SEASON ')
            continue
        end, leave = None, None
        assert ewe <= 52
        c = 0
        for j in range(ewe, 52):
            c = 0
            if M(j) >= 0.25:
                c = 1
                if M(j + 1) < 0.25:
                    c = 2
                    if j + 2 > 52:
                        leave = j
                        break
                    if M(j + 2) < 0.25:
                        c = 3
                        if j + 3 > 52:
                            leave = j
                            break
                        if M(j + 3) < 0.25 and j > start:
                            end = j
                            break
        if end is None:
            if leave is None:
                leave = 52   # no end by week 51: the count as week 51 left it
            if y == n - 1:
                break        # the last year's season would end in a year the file lacks
            if leave < 52:
                end = leave  # a week of index 0.25 or more followed by dry weeks up to week 52
            else:
                nxt = lambda w: mai[y + 1][w - 1] if w <= 52 else 1.0
                k = 1
                while k <= 52:
                    if nxt(k) < 0.25:
                        c += 1
                        if c == 3:
                            break
                        if nxt(k + 1) < 0.25:
                            c += 1
                            if c == 3:
                                break
                            if nxt(k + 2) < 0.25:
                                break
                    k += 1
                end = 52 + k - 1
        trf = sum(rain[y][1][w - 1] if w <= 52 else rain[y + 1][1][w - 53] for w in range(start, end + 1))
        out.append(r(rain[y][0], '####0', 6) + r(start, '####0', 7) + r(end, '####0', 7) +
                   r(end - start + 1, '####0', 10) + r(trf, '######0.0', 13))
    out += ['=' * 44, '', 'PET File                         ' + pet_name, 'PPT File                         ' + rain_name,
            'PET Type                         ' + kind, 'Earliest Week of Start           ' + r(ews, '####0', 4),
            'Latest Week of Start             ' + r(lws, '####0', 4), 'Earliest Week to end             ' + r(ewe, '####0', 4),
            'Initial soil moisture            ' + r(ism, '####0', 4) + ' mm',
            'Available water holding capacity ' + r(awhc, '####0', 4) + ' mm']
    return crlf(out)


# ---------------------------------------------------------------------------------------------
# Temperature analysis

MONTH_NAMES = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
               'October', 'November', 'December']


def daily_values(lines):
    """(date text, year, month, day, value or None for -99) of a single-variable daily file."""
    out = []
    for date, values in daily_records(lines):
        m, d, y = mdy(date)
        v = float(values[0])
        out.append((date, y, m, d, None if v == MISSING else v))
    return out


def peakthermo_frequency(data, thresholds):
    """Per year and month the days at or above each threshold; -99 is no day."""
    lines = lines_of(data)
    recs = daily_values(lines)
    out = ['', 'Frequency', '', station_text(lines[0]), '',
           'Year,Month       ' + ''.join(',>=%d' % t for t in thresholds)]
    grand = [0] * len(thresholds)
    years = []
    for r in recs:
        if not years or r[1] > years[-1][0]:
            years.append((r[1], [[0] * len(thresholds) for _ in range(12)]))
        if r[4] is not None:
            for k, t in enumerate(thresholds):
                if r[4] >= t:
                    years[-1][1][r[2] - 1][k] += 1
    cnt = lambda c: right(pattern(c, '####0'), 5)
    for y, months in years:
        total = [0] * len(thresholds)
        for m in range(12):
            out.append(right(str(y), 4) + ',' + MONTH_NAMES[m].ljust(12) + ''.join(',' + cnt(c) for c in months[m]))
            total = [a + b for a, b in zip(total, months[m])]
        grand = [a + b for a, b in zip(grand, total)]
        out += [right(str(y), 4) + ',Total       ' + ''.join(',' + cnt(c) for c in total), '']
    out += [',Grand Total       ' + ''.join(',' + cnt(c) for c in grand), '']
    return crlf(out)


def lowthermo_range(data, thresholds):
    """Per year and month the days in each band t(k+1) < value <= t(k); -99 is no day."""
    lines = lines_of(data)
    recs = daily_values(lines)
    text = lambda t: digits(t)
    bands = len(thresholds) - 1
    out = ['', 'Frequency', '', station_text(lines[0]),
           'Year,Month      ' + ''.join(', <= %s and > %s' % (text(thresholds[k]), text(thresholds[k + 1]))
                                        for k in range(bands))]
    years = []
    for r in recs:
        if not years or r[1] > years[-1][0]:
            years.append((r[1], [[0] * bands for _ in range(12)]))
        if r[4] is not None:
            for k in range(bands):
                if thresholds[k + 1] < r[4] <= thresholds[k]:
                    years[-1][1][r[2] - 1][k] += 1
    grand = [0] * bands
    for y, months in years:
        total = [0] * bands
        for m in range(12):
            out.append(str(y) + ',' + MONTH_NAMES[m].ljust(11) + ''.join(',%d' % c for c in months[m]))
            total = [a + b for a, b in zip(total, months[m])]
        grand = [a + b for a, b in zip(grand, total)]
        out += ['    ,Total      ' + ''.join(',%d' % c for c in total), '']
    out += ['', '    ,Grand Total      ' + ''.join(',%d' % c for c in grand), '']
    return crlf(out)


def wave_report(data, tool, region, s, e):
    """hotspell's or chillspell's day list and wave table: the day against its calendar day's
    normal (the mean of its values above 0), in the season months s to e."""
    lines = lines_of(data)
    recs = daily_values(lines)
    sums = {}
    for _, y, m, d, v in recs:
        if v is not None and v > 0:
            c = sums.setdefault((m, d), [0.0, 0])
            c[0] += v
            c[1] += 1
    normal = {k: float(pattern(c[0] / c[1], '##0.0')) for k, c in sums.items()}
    code = fields(lines[1])[1].upper()
    heat = ('MAXT' in code) if tool == 'hotspell' else (code == 'MAXT')
    cold = (code == 'MINT') if tool == 'hotspell' else ('MINT' in code)
    t = {'Plains': 40, 'Hilly Regions': 30}.get(region, 0)

    def classify(a, n):
        if heat:
            if a >= t:
                return 'Heat Wave', 1, 0
            if n <= t and n + 5 <= a <= n + 6:
                return 'Heat Wave', 1, 0
            if n <= t and a >= n + 7:
                return 'Severe Heat Wave', 0, 1
            return '', 0, 0
        rules = {'C1': (a <= 0 and n > 0, 'Cold Wave'), 'C2': (n >= 10 and n - 6 <= a <= n - 5, 'Cold Wave'),
                 'C3': (n >= 10 and a <= n - 7, 'Severe Cold Wave'), 'C4': (n < 10 and n - 5 <= a <= n - 4, 'Cold Wave'),
                 'C5': (n < 10 and a <= n - 6, 'Severe Cold Wave')}
        order = ['C1', 'C2', 'C3', 'C4', 'C5'] if tool == 'hotspell' else ['C2', 'C3', 'C4', 'C5', 'C1']
        for k in order:
            if rules[k][0]:
                return rules[k][1], int(rules[k][1] == 'Cold Wave'), int(rules[k][1] != 'Cold Wave')
        return '', 0, 0

    out = [lines[0].replace(',', ''), 'Date,Actual,Normal,Wave']
    sections = []
    wave, severe = [0] * 13, [0] * 13
    year, wt, st = None, 0, 0

    def section(y):
        rows = []
        for m in range(s, e + 1):
            rows.append(item(y) + ',' + MONTHS3[m - 1] + ',' + item(wave[m]) + ',' + item(severe[m]))
            wave[m] = severe[m] = 0
        return rows + [item(y) + ',Total,' + item(wt) + ',' + item(st), '']

    for date, y, m, d, a in recs:
        if year is None:
            year = y
        if heat or cold:
            if a is not None:
                n = normal.get((m, d), 0.0)
                label, w, sv = classify(a, n)
                season = s <= m <= e
                listed = season if (heat if tool == 'hotspell' else cold) else True
                if label and listed:
                    out.append('%d/%d/%d,%s,%s,%s' % (m, d, y, item(a), item(n), label))
                if season:
                    wave[m] += w
                    severe[m] += sv
                    wt += w
                    st += sv
            if y > year:
                sections += section(year)
                year, wt, st = y, 0, 0
    sections += section(year)
    heading = 'Year,Month,Heat Wave,Severe Heat Wave' if tool == 'hotspell' else 'Year,Month,Cold Wave,Severe Cold Wave'
    out += ['', '', heading, ',, Frequency, Frequency'] + sections
    return crlf(out)


def heatsum(data, month, day, day_text, month_text, stages, base):
    """Degree days (mean of the day's two values less the base) of each stage from the first
    record of the start day on."""
    lines = lines_of(data)
    recs = [(mdy(d), [float(x) for x in v]) for d, v in daily_records(lines)]
    k = next(i for i, ((m, d, _), _) in enumerate(recs) if m == month and d == day)
    out = [lines[0], 'Starting Day : %s %s' % (day_text, month_text), 'Base Temp.   : ' + digits(base), '',
           'Stage,Days,GDD,GDD', '  ,    ,Stage wise,Cumulative']
    cum, prev = 0.0, 0
    for i, dn in enumerate(stages, 1):
        length = round(dn - prev)
        prev = dn
        st = 0.0
        for _ in range(max(length, 0)):
            assert MISSING not in recs[k][1], 'the stages cross a day not observed'
            g = sum(recs[k][1]) / 2 - base
            st += g
            cum += g
            k += 1
        out.append(item(i) + ',' + item(length) + ',' + pattern(st, '###0.0') + ',' + pattern(cum, '###0.0'))
    return crlf(out)


# ---------------------------------------------------------------------------------------------
# Quality checks


def rawscreen(data, ranges_file):
    """The days with a value out of its range or at odds with the day's other values."""
    lines = lines_of(data)
    rf = []
    for line in lines_of(ranges_file):
        rf += fields(line)
    recs, pos = [], 0
    for size in (3, 3, 2, 3, 3, 3, 3, 3, 3):
        recs.append(rf[pos:pos + size])
        pos += size
    lim = [[float(x) for x in r[1:]] for r in recs]
    def range_text(i):
        return digits(lim[i][0]) + '-' + digits(lim[i][1])
    heads = fields(lines[1])[1:]
    norm = [h.upper().replace(' ', '') for h in heads]
    prefixes = [('MAXT', 0), ('MINT', 1), ('RH1', 3), ('RH2', 4), ('WS', 5), ('RF', 6), ('SS', 7), ('EVP', 8)]
    klass = [next((p for p, _ in prefixes if h.startswith(p)), None) for h in norm]
    rec_of = dict(prefixes)
    col = {c: max(i for i, k in enumerate(klass) if k == c) for c in set(klass) if c}
    temps = sum(1 for k in klass if k in ('MAXT', 'MINT'))
    hums = sum(1 for k in klass if k in ('RH1', 'RH2'))
    value = lambda t: number(t) if number(t) is not None else 0.0

    def whole(t):
        return int(Decimal(repr(value(t))).to_integral_value(rounding='ROUND_HALF_EVEN'))

    def in_range(t, r):
        return lim[r][0] <= whole(t) <= lim[r][1]

    out = [lines[0].replace(',', ''), 'DATE      ' + ''.join(',' + h for h in heads)]
    limit_text = digits(lim[2][0])
    for line in lines[2:]:
        f = fields(line)
        v = f[1:]
        cell = [''] * len(v)
        found = 0

        def put(i, text, only_empty):
            nonlocal found
            if only_empty and cell[i].strip(' '):
                return
            cell[i] = text
            found += 1
        for i, t in enumerate(v):
            if t.count('.') >= 2:
                put(i, t + ' [more than one dot]', True)
        for i, t in enumerate(v):
            if any(ch not in '0123456789-.' for ch in t):
                put(i, t + ' [Non numeric]', False)
        mx, mn = col.get('MAXT'), col.get('MINT')
        for i, k in enumerate(klass):
            if k == 'MAXT' and not in_range(v[i], 0):
                put(i, v[i] + ' [' + range_text(0) + ']', True)
                if mn is not None and value(v[mx]) < value(v[mn]):
                    put(mx, v[mx] + ' [ MaxT < MinT ]', False)
        for i, k in enumerate(klass):
            if k == 'MINT':
                if mx is not None and value(v[mx]) < value(v[mn]):
                    put(mn, v[mn] + ' [ MinT > MaxT ]', False)
                if not in_range(v[i], 1):
                    put(i, v[i] + ' [' + range_text(1) + ']', True)
        if temps == 2:
            if value(v[mx]) - value(v[mn]) <= lim[2][0]:
                if value(v[mx]) < value(v[mn]):
                    put(mx, v[mx] + ' [ MaxT < MinT ]', False)
                put(mx, v[mx] + ' [ Temp Diff <= ' + limit_text + ' ]', True)
                put(mn, v[mn] + ' [ Temp Diff <=  ' + limit_text + ' ]', True)
            if value(v[mn]) == value(v[mx]):
                put(mx, v[mx] + '=' + v[mn] + ' [MaxT = MinT]', False)
        for c, r in (('RH1', 3), ('RH2', 4)):
            for i, k in enumerate(klass):
                if k == c and not in_range(v[i], r):
                    put(i, v[i] + ' [OUT OF RANGE ' + range_text(r) + ']', True)
        if hums == 2:
            h1, h2 = col['RH1'], col['RH2']
            dif = int(Decimal(repr(value(v[h1]) - value(v[h2]))).to_integral_value(rounding='ROUND_HALF_EVEN'))
            if dif < 1:
                put(h1, v[h1] + ' [RH1] < ' + v[h2] + ' [RH2]', True)
        for c in ('WS', 'RF', 'SS', 'EVP'):
            for i, k in enumerate(klass):
                if k == c and not in_range(v[i], rec_of[c]):
                    put(i, v[i] + ' [' + range_text(rec_of[c]) + ']', True)
        if found:
            out.append(f[0] + ''.join(',' + x for x in cell))
    out += ['', ',Ranges for quality check', 'Pramater,Lower limit,Upper limit']
    out += [r[0] + ''.join(',' + item(float(x)) for x in r[1:]) for r in recs]
    return crlf(out)


def basecheck(data, limits_file):
    """Each day's values against the file's own daily normals; a pair shown where the value
    departs from its normal by more than its limit (rain: within a factor of two of it)."""
    lines = lines_of(data)
    lf = []
    for line in lines_of(limits_file):
        lf += fields(line)
    limits = [(lf[2 * k], float(lf[2 * k + 1])) for k in range(7)]
    limit_of = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 6: 5, 7: 6}
    recs = []
    for date, values in daily_records(lines):
        m, d = [int(x) for x in date.strip()[:-5].split('/')]
        recs.append((date.strip(), m, d, [f32(float(x)) for x in values]))
    sums = {}
    for _, m, d, v in recs:
        for i, x in enumerate(v):
            if x != MISSING:
                c = sums.setdefault((i, m, d), [0.0, 0])
                c[0] = f32(c[0] + x)
                c[1] += 1
    normal = {k: f32(c[0] / c[1]) for k, c in sums.items()}
    heads = lines[1].split(',')
    head = heads[0] + '     ,' + ''.join(right(h, 16) + ',,' for h in heads[1:-1]) + right(heads[-1], 16)
    out = [station_text(lines[0]), head, ' ' * 10 + ',Observed,  Normal' * lines[1].count(',')]
    cellf = lambda x: right(pattern(x, ' ###0.0', True), 8)
    for date, m, d, v in recs:
        row = right(date, 10)
        for i, x in enumerate(v):
            n, dep = (MISSING, MISSING) if x == MISSING else (normal[(i, m, d)], abs(f32(x - normal[(i, m, d)])))
            if i == 5:
                shown = n / 2 < x < 2 * n
            else:
                shown = dep > limits[limit_of[i]][1]
            row += ',' + cellf(x) + ',' + cellf(n) if shown else ',' + ' ' * 8 + ',' + ' ' * 8
        out.append(row)
    entry = lambda k: limits[k][0].ljust(10)[:10] + ': ' + right(pattern(limits[k][1], '####.00'), 7)
    out += ['', ',     Limits', entry(0) + ' ' * 5 + entry(1), entry(2) + ' ' * 5 + entry(3),
            entry(4) + ' ' * 5 + entry(5), entry(6)]
    return crlf(out)


# ---------------------------------------------------------------------------------------------
# The walk: each step's reports from the results of the steps before it


def walk(examples, support):
    ex = lambda name: open(os.path.join(examples, name), 'rb').read()
    sup = lambda name: open(os.path.join(support, name), 'rb').read()
    steps, data = {}, {}

    def step(name, reports):
        steps[name] = {'output/' + k: v for k, v in reports.items()}
        return reports

    data['station.csv'] = step('01-calshift', {'station.csv': calshift(ex('station.csv'), 'mdy')})['station.csv']
    data['station_rf.csv'] = step('02-ingestor', {'station.csv': ingest(data['station.csv'], ['RF'])})['station.csv']
    r = step('03-aggregator', {'station_rf_Weekly.csv': aggregate(data['station_rf.csv'], 'Weekly'),
                               'station_rf_Monthly.csv': aggregate(data['station_rf.csv'], 'Monthly')})
    data.update(r)
    weekly = data['station_rf_Weekly.csv']
    step('04-spellodds', {'STATION_RF_WEEKLY.txt': spellodds(weekly, 23, 35, 2001, 2003, '20, 50')})
    step('05-markovchanceWeekly', {'station_rf_Weekly.txt': markovchance(
        weekly, '@ROOT@data/station_rf_Weekly.csv', 23, 35, 2001, 2003, '20, 50')})
    step('06-skewfit', {'station_rf_Weekly.csv': skewfit_report(weekly)})
    step('07-cropstress', {'station_rf_Weekly.csv': cropstress(weekly, sup('cropstress.txt'))})
    step('08-Wetcounter', wetcounter(data['station_rf.csv'], 'station_rf'))
    step('09-stormcount', stormcount(data['station_rf.csv'], 'station_rf'))
    step('10-rainshortfall', {'station_rf.txt': rainshortfall(data['station_rf.csv'])})
    data['pet.csv'] = step('11-periodfetch', {'station_pet.csv': periodfetch(
        ex('station_pet.csv'), ['PET(MM)'], '1/1/2001', '12/31/2003')})['station_pet.csv']
    data.update(step('12-normal', normals(data['pet.csv'], 'pet')))
    data.update(step('13-aggregator', {'pet_Weekly.csv': aggregate(data['pet.csv'], 'Weekly'),
                                       'pet_Monthly.csv': aggregate(data['pet.csv'], 'Monthly')}))
    step('14-hydrotallyWeekly', {'station_rf_Weekly FAO Water Balance  Weekly.txt': hydrotally(
        weekly, data['pet_week.csv'], ex('crop.txt'), 100, 22, 50)})
    step('15-soilbudget', {'station_rf_Monthly.txt': soilbudget(
        data['station_rf_Monthly.csv'], data['pet_Monthly.csv'], 50, 100, 2001, 2003, 'Actual')})
    step('16-seasonspan', {'station_rf_Weekly.csv': seasonspan(data['pet_Weekly.csv'], weekly)})
    step('17-seasonreach', {'STATION_RF_WEEKLY.txt': seasonreach(
        data['pet_Weekly.csv'], weekly, 'pet_Weekly.csv', 'station_rf_Weekly.csv', 22, 30, 36, 0, 100, 'Actual')})
    data['station_maxt.csv'] = step('18-ingestor', {'station.csv': ingest(data['station.csv'], ['MAXT'])})['station.csv']
    step('19-peakthermo', {'station_maxt Frequency.csv': peakthermo_frequency(data['station_maxt.csv'], [40])})
    step('20-hotspell', {'station_maxt Heat Wave Plains.csv': wave_report(data['station_maxt.csv'], 'hotspell',
                                                                          'Plains', 4, 6)})
    data['station_mint.csv'] = step('21-ingestor', {'station.csv': ingest(data['station.csv'], ['MINT'])})['station.csv']
    step('22-lowthermo', {'station_mint frequency - Range.csv': lowthermo_range(data['station_mint.csv'], [20, 17, 15])})
    step('23-chillspell', {'station_mint.csv': wave_report(data['station_mint.csv'], 'chillspell', ' Regions', 1, 2)})
    data['station_dd.csv'] = step('24-ingestor', {'station.csv': ingest(data['station.csv'], ['MAXT', 'MINT'])})['station.csv']
    step('25-heatsum', {'station_dd.csv': heatsum(data['station_dd.csv'], 7, 11, '11', 'Jul', [25, 55, 85, 95], 10)})
    step('26-rawscreen', {'station.csv': rawscreen(data['station.csv'], sup('rawscreen_RANGES.txt'))})
    step('27-basecheck', {'station.csv': basecheck(data['station.csv'], sup('basecheck_ranges.txt'))})
    step('28-relabeller', {'stn38_station_rf_Weekly.csv': relabel_copy(weekly)})
    # a file of one's own: the station line typed, the dates, the headings typed, the units
    city = ex('city.csv')
    assert any(c.isdigit() for c in lines_of(city)[1].split(',')[0])
    step('30-calshift', {})   # line 2 begins with a date: no station line, nothing written
    city = crlf(['Riverside city, generated daily weather, 17.45N 78.47E'] + lines_of(city))
    city = step('32-calshift', {'city.csv': calshift(city, 'ymd')})['city.csv']
    city_lines = lines_of(city)
    city = crlf(city_lines[:1] + ['Date,RF(MM),MAXT(C),MINT(C),WS(MPS)'] + city_lines[2:])
    city = step('34-measureswap', {'city.csv': measureswap(city)})['city.csv']
    city_rf = step('35-ingestor', {'city.csv': ingest(city, ['RF'])})['city.csv']
    step('36-Wetcounter', wetcounter(city_rf, 'city_rf'))
    return steps


def main(argv):
    if len(argv) not in (4, 5) or (len(argv) == 5 and argv[4] != '--write'):
        print(__doc__)
        return 2
    examples, support, walk_dir = argv[1:4]
    steps = walk(examples, support)
    different = 0
    for name in sorted(os.listdir(walk_dir)):
        if os.path.isdir(os.path.join(walk_dir, name, 'outputs')) and name not in steps:
            print('%s: its outputs/ hold no derived report' % name)
            different += 1
    for name, files in sorted(steps.items()):
        folder = os.path.join(walk_dir, name, 'outputs')
        have = set()
        for base, _, names in os.walk(folder):
            have |= {os.path.relpath(os.path.join(base, n), folder) for n in names}
        for rel, content in sorted(files.items()):
            path = os.path.join(folder, rel)
            if len(argv) == 5:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'wb') as f:
                    f.write(content)
            elif not os.path.exists(path) or open(path, 'rb').read() != content:
                print('%s: %s differs from its derivation' % (name, rel))
                different += 1
        for rel in sorted(have - set(files)):
            print('%s: %s is no derived report' % (name, rel))
            different += 1
    return 1 if different else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
