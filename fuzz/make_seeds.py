#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/<target>/.

Each seed is laid out as its target takes its input apart (see the target's
source); the seeds are ordinary cases of the program plus a few known hard
ones.  Run again after changing a target's input layout."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def u16(n):
    return struct.pack('<H', n & 0xFFFF)


def dbl(x):
    return struct.pack('<d', x)


def write(target, seeds):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    for i, seed in enumerate(seeds):
        if isinstance(seed, str):
            seed = seed.encode('latin-1')
        with open(os.path.join(folder, 'seed-%02d' % i), 'wb') as f:
            f.write(seed)


texts = ['591.28', '-1.477', '0.0736', '9.822', '1e400', '  5 91.28', '12.5abc', 'abc', '1,5', '',
         '1.79769313486232E+308', '1.79769313486231E+308', '4.94065645841247E-324', '-0', '.5', '1e',
         '+1.5e-10', '123456789012345678901', '0.000123456789012345', '1E-5', '99999999999999.9']
write('number_text_fuzz', texts)

write('box_number_fuzz', [bytes([0]) + b'4417807.78', bytes([1]) + b'1,5', bytes([1]) + b'1e400',
                          bytes([0]) + b'nan', bytes([0]) + b'inf', bytes([0]) + b' 12 ', bytes([2]) + b'-.5e-3',
                          bytes([3]) + b'1\xc2\xa05', bytes([0]) + b'1' * 400, bytes([0]) + b'1\x002',
                          bytes([5]) + b'1,,5', bytes([0]) + b'+', bytes([1]) + b'1.5,3', bytes([0]) + b'1e-400'])

ff = []
for v in [4512345.6785, 5912345, -123.4567, 0.5, -0.5, 0.0005, 0.00051, 1234567890.123, 1e13, 2e13, 52.5200066,
          -52.5200066, 0.99999999996, 9999.96, -12345.6, 101, 200, 2.5, -7.6, -1e15, -1e300, float('inf'),
          float('-inf'), 0.0, -0.0, 5e-324]:
    ff.append(bytes([0]) + dbl(v))
ff.append(bytes([0x40]) + dbl(float('nan')))
for v, w, d in [(0.0, 4, 400), (0.5, 4, 330), (1.0, 20000, 100), (-3.5, 0, 0), (7.0, 3, -5), (1e20, 13, 3)]:
    ff.append(bytes([0x20]) + dbl(v) + u16(w) + u16(d + 100))  # D = u16 % 800 - 100
write('format_fixed_fuzz', ff)


def profile(section, key, value, exists, content):
    return bytes([section, key]) + u16(len(value)) + value + bytes([exists]) + content


ini = b'[GPS]\r\ndx=591.28\r\ndy=81.35\r\ndz=396.39\r\ndm=9.822\r\nrotx=-1.477\r\nroty=0.0736\r\nrotz=1.458\r\n'
write('profile_fuzz', [
    profile(0, 0, b'586', 1, ini),
    profile(1, 1, b'12.6', 1, b'; my settings\n[Other]\r\ndx=1\r\n[gps]\r\nDX = 5\r\n\r\n  rotz=1.458\n\n[Last]\nx=y'),
    profile(2, 4, b'1', 1, b'[Other]\r\nx=1'),
    profile(0, 3, b'9', 0, b''),
    profile(0, 2, b'a=b', 1, b'[GPS\r\nrotz\r\n=7\r\n[]\r\n'),
    profile(0, 0, b'1', 1, b'\x00\xff[GPS]\x00dx=1\r\r\n\rdx=2'),
    profile(3, 5, b'x', 1, b'[a b]\n a b = 1 \n'),
    profile(0, 0, b'7' * 511, 1, b'[GPS]\r\ndx=' + b'1' * 600 + b'\r\n'),
    profile(0, 3, b'1e999', 1, b'[GPS]\ndm=1e999\n'),
])

pl = []
for which, strip, a, b, h in [(0, 3, 4417807.78, 5968789.62, 0), (1, 4, 0.9166, 0.2443, 100), (2, 0, 4417782.688, 5968198.906, 0),
                              (3, 0, 3500000, 5000000, 0), (4 + 8, 0, 4500000, 1e7, 0), (0, -60, -6e7, -1e7, 1e7),
                              (2, 0, 6e7, 1e7, -1e7), (3, 0, float('nan'), 0, 0), (1, 32767, 1e3, -1e3, float('inf'))]:
    pl.append(bytes([which]) + u16(strip) + b''.join(bytes([1]) + dbl(x) for x in (a, b, h)))
write('pipelines_fuzz', pl)


def points(mode, strip, text, block=0, offset=0, columns=None):
    # mode: conversion (mode % 3), 0x04 full, 0x08 own strip, 0x10 -c (three
    # bytes follow), 0x20 * k: angles written (dd, dm, dms)
    head = bytes([mode, strip & 0xFF])
    if columns:
        head += bytes([c - 1 for c in columns])
    return head + bytes([0, block, offset]) + text


write('point_line_fuzz', [
    points(0, 3, b'# Kopf\r\n4417807.78 5968789.62 0\r\n\nfoo\n4417807.78 5968789.62 0'),
    points(0, 3, b'P1;4417807,78;5968789,62;0;Rest\nP2,4417807.78,5968789.62,0,x\n'),
    points(1, 4, b'52.5 13.4 100\n91 0 0\n1e400 2 3\n'),
    points(2, 0, b'4417782.688\t5968198.906\t0\r\n  \r\n#x\n1 2\n'),
    points(8, 0, b'Punkt 4417807.78 5968789.62 0 Ende\n'),
    points(4, 3, b'1 2 3 4 5 6\n,,,\n;;;\n'),
    points(0x01, 3, b' 1 2\r\n3 4 5\n', 7, 1),
    points(0x02, 3, b'\r\n\r', 0, 2),
    points(0x10, 3, b'\xef\xbb\xbfPNr;Rechtswert;Hochwert;H\xc3\xb6he\r\n1001;4417807,78;5968789,62;0,0;Stein; alt\r\n'
                    b'"1002";"4417807,78";"5968789,62";"0";"x ""y"""\r\n', columns=(2, 3, 4)),
    points(0, 3, b'1001 4417807.78 5968789.62 0\n4417807.78 5968789.62 0\n'),
    points(0, 3, b'Y X H\n4417807.78 5968789.62 0 Stein; alt, neu\n1001 4417807.78 5968789.62 0\n'),
    points(1, 4, b'WP1 N53 50.29794 E010 44.96526 0 Stein\n53\xc2\xb050\'17.8764" 10\xc2\xb044\'57.9156" 0\n'
                 b'N53 61.5 E010 44.96526 0\nE10.5 N53.5 0\n53:50:17.876 10:44:57.9 0\n'),
    points(1, 4, b'WP1;N53 50,29794;E010 44,96526;0\n"53\xc2\xb050\'17,8764""";"10\xc2\xb044\'57,9156""";0\n'),
    points(0x11, 4, b'1001 N53 50.29794 E010 44.96526 0\n', columns=(2, 4, 6)),
    points(0x22, 0, b'P1;4417782,688;5968198,906;0\n'),
    points(0x42, 0, b'P1,4417782.688,5968198.906,0\n4417782.688 5968198.906 0\n'),
    points(0x10, 3, b'1001\t\t4417807.78\t5968789.62\t0\n', columns=(3, 4, 5)),
])

angles = ['53.838273', '53,838273', 'N53.838273', '53.838273 N', "53\xb050.29794'", "53\xc2\xb050.29794'",
          '53\xc2\xb050\'17.876"', "53\xc2\xb0 50' 17.876\" S", '53:50:17.876', '53:50,29794', 'N53 50.29794',
          'E010 44.96526', 'W 10\xc2\xb044\'57.9"', '53\xc2\xb060\'', '53.5\xc2\xb030\'', '1e400', '5.38e1',
          "53\xe2\x80\xb250\xe2\x80\xb3", "53\xc2\xb050'17.876''", '-53:50', 'S53.5', '', 'N', '53 50']
write('angle_text_fuzz', [bytes([i % 3 | (0x10 if i % 2 else 0)]) + dbl(v) + a.encode('latin-1')
                          for i, (a, v) in enumerate(zip(angles, [53.838299, -10.749421, 0.0, -1e-12, 59.9999999999,
                                                                  179.99999999, float('nan'), 1e9, -0.0, 1e-300] * 3))])

lf = [
    bytes([0x10]) + b'"a;b";c;"d ""e"""; f ;"g" ;"h',
    bytes([0x10]) + b'  1001  "Kirche am See"\t4417807.78 "x"y 0',
    bytes([0x10]) + b'"unclosed;a;b',
    bytes([0x20 | 0]) + bytes([3]) + u16(5) + b'a;b"c' + u16(0) + u16(3) + b' x ',
    bytes([0x20 | 2]) + bytes([4]) + u16(4) + b'1,50' + u16(2) + b'""' + u16(1) + b',' + u16(3) + b'x\ty',
    bytes([0x20 | 3]) + bytes([2]) + u16(6) + b'a b "c' + u16(1) + b'"',
]
for s in range(4):
    # form, name, text behind, three numbers (shape byte, u16, decimals), then -c fields
    lf.append(bytes([s, 1]) + u16(3) + b'P17' + u16(7) + b'Stein; ' + bytes([5]) + u16(32000) + b'\x07\x08' +
              bytes([2]) + u16(43000) + b'\x01' + bytes([0]) + u16(0) + bytes([3, 1, 4]) + u16(2) + b'ab' +
              bytes([0]) + u16(7) + bytes([0x55]))
    lf.append(bytes([s, 2]) + u16(0) + u16(0) + bytes([3]) + u16(1) + b'\x05' + bytes([1]) + u16(2) + bytes([9]) +
              u16(3) + b'\x01\x02\x03\x04')
write('line_fields_fuzz', lf)

write('route_tabs_fuzz', [
    b'1\t2\tHaus am See\t4\t5\t6\t7\tX012345Y678901\t9',
    b'\t\t\t\t\t\t\t ',
    b'a\tb\tc\td\te\tf\tg',
    b'',
    b'1\t2\t' + b'd' * 50 + b'\t4\t5\t6\t7\tX0123',
    b'\t' * 40,
])


def route_file(name, waypoints, crlf=True):
    end = b'\r\n' if crlf else b'\n'
    lines = [b'Name=' + name, b'h2', b'h3', b'h4', b'h5'] + waypoints
    return end.join(lines) + end


wp = [b'1\t2\tKirche\t4\t5\t6\t7\tX012345Y678901',
      b'1\t2\tBrunnen\t4\t5\t6\t7\tX0123',
      b'1\t2\t\xc4rger\t4\t5\t6\t7\t \t9',
      b'1\t2\t3\t4\t5\t6\tX012345Y678901']
rnd = bytes([0, 100, 199] * 4)
write('route_export_fuzz', [
    bytes([0]) + rnd + route_file(b'Harz=S\xfcd', wp),
    bytes([1]) + rnd + u16(40) + route_file(b'A', wp[:1])[:40] + route_file(b'B', wp, crlf=False),
    bytes([2]) + rnd + u16(3) + b'a\nb' + u16(200) + route_file(b'x', []) + route_file(b'Ohne Gleich', wp * 3),
    bytes([0x08 | 1]) + bytes([255] * 12) + b'\xff' * 96 + route_file(b'C', wp),
    bytes([0]) + rnd + b'\xef\xbb\xbfName\r\n\r\n\r\n\r\n\r\n' + b'\t' * 7 + b'X999999Y999999\tend',
])

write('utmref_line_fuzz', [
    b'P1 32U NV 12345 67890 100 Brandstelle',
    b'P2;32UMA7726951009;12,5;Text',
    b'33UUU\t1 2\t7',
    b'32u mA 7726 5100 -3e5',
    b'ZAH0000000000 1',
    b'1A BB 12 34,5',
])
