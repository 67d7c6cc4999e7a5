#!/usr/bin/env python3
"""Derives skewfit's amount report of a weekly series file independently of the program:
the gamma fit of rainfall + 1 mm per week and for the annual total, amounts by the Newton
search, the normal approximation for weeks 6 to 8, large shapes and runaway searches.
Each period is fitted over the years that observed it (-99 marks a week not observed; the
annual total needs all 52 weeks); a period observed in fewer than two years shows -99.
It also prints how close any reported value lies to a rounding boundary.

    derive_report.py setup/data/stn3.csv outputs/output/stn3.csv
"""
import math
import sys
from decimal import Decimal, ROUND_HALF_UP

MISSING = -99.0
LEVELS = [5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 95]
Z = [1.64485, 1.28155, 0.84162, 0.67448, 0.5344, 0.253]
B = [-0.577191652, 0.988205891, -0.897056937, 0.918206857,
     -0.756704073, 0.482189394, -0.193527818, 0.035868343]


def ln_gamma(a):
    if abs(a) < 33:
        f, r = a - 1, 1.0
        if f < 0:
            while True:
                f += 1
                r *= f
                if f >= 0:
                    break
            r = 1 / r
        else:
            while f >= 1:
                r *= f
                f -= 1
        t = 0.0
        for j in range(8, 0, -1):
            t = f * (B[j - 1] + t)
        return math.log(r * (1 + t))
    g10 = (0.43429482 * (a - 0.5) * math.log(abs(a)) - 0.43429482 * a + 0.39908995
           + 0.43429482 * math.log(1 + 1 / (12 * a) + 1 / (288 * a * a) - 138 / (51840 * a ** 3)))
    return 2.302585 * g10


def period(vals, w):
    """Mean and the 13 amounts of one period (w = 1..53) over the years' values."""
    n = len(vals)
    m = sum(vals) / n
    x1 = m + 1
    ss = sum((v - x1) ** 2 for v in vals)
    a = math.log(x1) - sum(math.log(1 + v) for v in vals) / n
    if abs(a) < 1e-12:   # no spread: A is 0 up to rounding
        a = 0.1
    alpha = (1 + math.sqrt(1 + 4 * a / 3)) / (4 * a)
    if x1 == 0:
        x1 = 1
    rate = alpha / x1
    sd = math.sqrt(ss / (n - 1))
    q = [0.0] * 13

    def normal():
        for i in range(1, 7):
            lower = x1 - Z[i - 1] * sd
            q[i - 1] = 0 if lower < 0 else lower
            q[14 - i - 1] = x1 + Z[i - 1] * sd
        q[6] = m

    if (w < 6 or w > 8) and alpha < 85:
        lng = ln_gamma(alpha)
        for k in range(13):
            p = LEVELS[k] / 100
            x = 0.0001 if alpha < 1 else (alpha - 1 if alpha - 1 > 0 else 0.01)
            value = 0
            for _step in range(1, 102):
                u = x / (alpha + 1)
                s = 1 + u
                for j in range(1, 101):
                    u = u * x / (alpha + 1 + j)
                    s += u
                    if abs(u) <= 0.0001:
                        break
                if x > 86:
                    normal()
                    return m, q
                nxt = x - (x / alpha) * s + p * math.exp(x) * math.exp(lng - (alpha - 1) * math.log(x))
                prev, x = x, nxt
                if x <= 0:
                    value = 0
                    break
                if abs(nxt - prev) <= 0.0004:
                    value = nxt
                    break
            q[k] = value / rate
    else:
        normal()
    return m, q


def amount(v):
    """'######0.0' right-aligned in 9: half away from zero on 15 significant digits."""
    d = Decimal(repr(float('%.15g' % v))).quantize(Decimal('0.1'), rounding=ROUND_HALF_UP)
    text = '0.0' if str(d) == '-0.0' else str(d)
    return text.rjust(9)[-9:]


def report(path):
    lines = open(path, 'rb').read().decode().split('\r\n')
    records = [[f.strip() for f in line.split(',')] for line in lines[2:] if line.strip()]
    assert len(records) % 52 == 0
    n = len(records) // 52
    table = [[float(records[y * 52 + w][2]) for w in range(52)] for y in range(n)]
    for row in table:
        row.append(MISSING if MISSING in row else sum(row))
    first = next(float(r[0]) for r in records if float(r[0]) != 0)
    last = float(records[-1][0])
    closest = [1.0]

    def fields(w):
        observed = [row[w - 1] for row in table if row[w - 1] != MISSING]
        if len(observed) < 2:
            return amount(MISSING) * 6
        m, q = period(observed, w)
        values = [q[k - 1] for k in (2, 4, 7, 10, 12)] + [m]
        for v in values:
            t = abs(v) * 10
            closest[0] = min(closest[0], abs(t - math.floor(t) - 0.5) / 10)
        return ''.join(amount(v) for v in values)

    out = ['', '', ' ' * 21 + 'Incomplete Gamma Distribution', 'Station: ' + lines[0].replace(',', ''),
           '=' * 61, ' ' * 15 + 'Precipitation (mm) for the probabilities', ' ' * 9 + '-' * 52,
           '  Week      90%      75%      50%      25%      10%  Mean(mm)', '=' * 61]
    out += [str(w).rjust(6) + fields(w) for w in range(1, 53)]
    out += ['-' * 61, 'Annual' + fields(53), '=' * 61,
            'Data period  %d - %d (%d years)' % (first, last, n)]
    return ''.join(line + '\r\n' for line in out), closest[0]


if __name__ == '__main__':
    text, closest = report(sys.argv[1])
    open(sys.argv[2], 'wb').write(text.encode())
    print('closest distance of a reported value to a rounding boundary: %.6f mm' % closest)
