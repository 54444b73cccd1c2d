#!/usr/bin/env python3
"""Bakes one shader of content/shaders for every graphics API that Qt may pick.

A source holds both stages (`#ifdef VERTEX`) and declares its properties as plain uniforms with
defaults. Qt wants one uniform block, the same in both stages, so the block is written here, and its
layout goes into a `.properties` file that the engine reads: one `kind name defaults...` a line,
each value in the next 16-byte slot.
"""

import argparse
import pathlib
import re
import subprocess
import tempfile

UNIFORM = re.compile(r"^uniform (float|vec4|sampler2D) (\w+)(?: = (?:vec4)?\(?([^;)]*)\)?)?;.*$", re.MULTILINE)
FIRST_SLOT = 80


def bake(qsb, common, source, output):
    body = source.read_text()
    members, samplers, layout = [], [], []
    for kind, name, default in UNIFORM.findall(body):
        if kind == "sampler2D":
            samplers.append(f"layout(binding = {2 + len(samplers)}) uniform sampler2D {name};")
            layout.append(f"texture {name}")
            continue
        values = default.replace(",", " ").split() or ["0"]
        members.append(f"layout(offset = {FIRST_SLOT + 16 * len(members)}) {kind} {name};")
        layout.append(f"value {name} {' '.join((values * 4)[:4])}")
    if re.search(r"\b_Time\b", body):
        layout.append("clock _Time")

    block = " ".join(["mat4 qt_Matrix; float qt_Opacity; float _Time;", *members])
    output.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for stage in ("vert", "frag"):
            head = ["#define VERTEX"] if stage == "vert" else samplers
            text = ["#version 440", *head, f"layout(std140, binding = 0) uniform Properties {{ {block} }};",
                    common.read_text(), "#line 1", UNIFORM.sub("", body)]
            stage_source = pathlib.Path(folder, f"{source.stem}.{stage}")
            stage_source.write_text("\n".join(text))
            batchable = ["--batchable"] if stage == "vert" else []
            subprocess.run([qsb, "--glsl", "120,150,300 es", *batchable, "-o", f"{output}.{stage}.qsb",
                            stage_source], check=True)
    pathlib.Path(f"{output}.properties").write_text("".join(line + "\n" for line in layout))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("qsb")
    for argument in ("common", "source", "output"):
        parser.add_argument(argument, type=pathlib.Path)
    bake(**vars(parser.parse_args()))
