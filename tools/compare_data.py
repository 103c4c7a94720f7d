#!/usr/bin/python3
"""Compares regenerated data files with the shipped ones, byte for byte, and
names the first differing record of each file that differs: the line of a
text file, the record of a file of fixed records (gazetteer, help pages),
the picture row of a memory image (FD header, then the bytes).

usage: compare_data.py REGENERATED_DIR SHIPPED_DIR FILE...
Exit status 1 when any file differs.
"""
import sys

MEMORY_IMAGE_HEADER = 7
ROW_BYTES = 80   # a VGA plane row; a CGA row, in two banks of interlaced rows
CGA_BANK_BYTES = 8192
RECORD_BYTES = {'GAZ30.DAT': 62, 'HELPV30.DAT': 80, 'HELPC30.DAT': 80}


def first_difference(new, old):
    return next((i for i, (a, b) in enumerate(zip(new, old)) if a != b), min(len(new), len(old)))


def describe_text(new, old):
    new_lines, old_lines = new.decode('latin-1').split('\n'), old.decode('latin-1').split('\n')
    i = first_difference(new_lines, old_lines)
    regenerated = new_lines[i] if i < len(new_lines) else '(end of file)'
    shipped = old_lines[i] if i < len(old_lines) else '(end of file)'
    return f'line {i + 1}: regenerated "{regenerated}", shipped "{shipped}"'


def describe_records(new, old, length):
    def records(data):
        text = data.decode('latin-1')
        return [text[at:at + length] for at in range(0, len(text), length)]
    new_records, old_records = records(new), records(old)
    i = first_difference(new_records, old_records)
    regenerated = new_records[i] if i < len(new_records) else '(end of file)'
    shipped = old_records[i] if i < len(old_records) else '(end of file)'
    return f'record {i + 1}: regenerated "{regenerated}", shipped "{shipped}"'


def describe_image(new, old):
    at = first_difference(new, old)
    if at < MEMORY_IMAGE_HEADER:
        return f'the memory-image header differs (byte {at})'
    segment = new[1] | new[2] << 8
    offset = at - MEMORY_IMAGE_HEADER
    if segment == 0xB800:
        row = (offset % CGA_BANK_BYTES) // ROW_BYTES * 2 + offset // CGA_BANK_BYTES
    else:
        row = offset // ROW_BYTES
    got = new[at] if at < len(new) else None
    was = old[at] if at < len(old) else None
    return f'byte {at} (picture row {row}): regenerated {got}, shipped {was}'


def main(regenerated_dir, shipped_dir, *names):
    status = 0
    for name in names:
        with open(f'{regenerated_dir}/{name}', 'rb') as f:
            new = f.read()
        with open(f'{shipped_dir}/{name}', 'rb') as f:
            old = f.read()
        if new == old:
            continue
        status = 1
        is_image = new[:1] == b'\xfd' and old[:1] == b'\xfd'
        if is_image:
            record = describe_image(new, old)
        elif name in RECORD_BYTES:
            record = describe_records(new, old, RECORD_BYTES[name])
        else:
            record = describe_text(new, old)
        print(f'the shipped data differs from its sources: {shipped_dir}/{name}, {record}')
    return status


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
