"""Lists a DXF drawing as ezdxf reads it, one line per table entry and per entity:
  LAYER name colour linetype | LTYPE name | STYLE name font
  LINE layer colour x1 y1 x2 y2 | CIRCLE layer colour x y r | POINT layer colour x y
  SOLID layer colour x0 y0 x1 y1 x2 y2 x3 y3 | TEXT layer colour x y height|text
The colour is 256 (BYLAYER) when the entity has none of its own."""

import sys

import ezdxf


def numbers(*values):
    return " ".join("%.6f" % value for value in values)


def main(path):
    doc = ezdxf.readfile(path)
    for layer in doc.layers:
        print("LAYER %s %d %s" % (layer.dxf.name, layer.dxf.color, layer.dxf.linetype))
    for linetype in doc.linetypes:
        print("LTYPE %s" % linetype.dxf.name)
    for style in doc.styles:
        print("STYLE %s %s" % (style.dxf.name, style.dxf.font))
    for entity in doc.modelspace():
        kind = entity.dxftype()
        head = "%s %s %d" % (kind, entity.dxf.layer, entity.dxf.color)
        if kind == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            print(head, numbers(start.x, start.y, end.x, end.y))
        elif kind == "CIRCLE":
            print(head, numbers(entity.dxf.center.x, entity.dxf.center.y, entity.dxf.radius))
        elif kind == "POINT":
            print(head, numbers(entity.dxf.location.x, entity.dxf.location.y))
        elif kind == "SOLID":
            corners = [entity.dxf.get(name) for name in ("vtx0", "vtx1", "vtx2", "vtx3")]
            print(head, numbers(*[c for corner in corners for c in (corner.x, corner.y)]))
        elif kind == "TEXT":
            print(head, numbers(entity.dxf.insert.x, entity.dxf.insert.y, entity.dxf.height) + "|" + entity.dxf.text)
        else:
            print(head)


if __name__ == "__main__":
    main(sys.argv[1])
