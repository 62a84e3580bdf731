#!/usr/bin/env python3
"""Writes the numbered category pictures, Hearthwise/assets/category-icons/<n>.svg.

Every picture is a one-colour food or kitchen pictogram on a 24-unit grid,
drawn as solid shapes and 2-unit round strokes, so the set reads as one. The
app tints them (white on a category's colour, the label colour in the sheet's
grid), so only their coverage matters. Run it again after changing a drawing;
the output is committed and nothing is fetched at build time.

    tools/category-icons/make-category-icons.py [output-folder]
"""
import os
import sys

S = 2  # stroke width of every line


def c(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'


def e(cx, cy, rx, ry, rot=0):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{t}/>'


def r(x, y, w, h, rx=0, rot=0, cx=12, cy=12):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"{t}/>'


def p(d, rule=''):
    fr = ' fill-rule="evenodd"' if rule else ''
    return f'<path d="{d}"{fr}/>'


def ln(d, w=S):
    return f'<path d="{d}" fill="none" stroke="#000" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'


def ring(cx, cy, rr, w=S):
    return f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="none" stroke="#000" stroke-width="{w}"/>'


def rot(shapes, angle, cx=12, cy=12):
    return f'<g transform="rotate({angle} {cx} {cy})">' + ''.join(shapes) + '</g>'


# Reusable parts.
def bowl(y=12):
    return p(f'M3 {y}h18a9 8 0 0 1-18 0z')


def steam(x=12, top=3):
    return ln(f'M{x-3} {top+5}q-1.5-2.5 0-5M{x} {top+5}q-1.5-2.5 0-5M{x+3} {top+5}q-1.5-2.5 0-5', 1.6)


def cup(x=4, w=12):
    return p(f'M{x} 8h{w}v6a5 5 0 0 1-5 5h-2a5 5 0 0 1-5-5z') + ln(f'M{x+w} 10h1.5a2.5 2.5 0 0 1 0 5h-1.5')


def glass_stem():
    return ln('M12 13v7M8 21h8')


ICONS = [
    # 1-10: the everyday kitchen
    [ln('M7 3v18M4.5 3v5a2.5 2.5 0 0 0 5 0V3'), p('M16 3c-2 1-3 4-3 8h3v10h2V3z')],  # fork and knife
    [bowl(11), steam(12, 2)],  # soup bowl
    [p('M12 2l9 7v2H3V9z'), r(5, 12, 14, 9, 1.5), r(10, 15, 4, 6, 0)],  # oven / bakery (house)
    [p('M5 9a7 7 0 0 1 14 0v1H5z'), r(4, 11, 16, 3, 1.5), p('M6 15h12l-1 6H7z')],  # burger
    [p('M12 2L3 20c5 2 13 2 18 0z'), c(10, 12, 1.6), c(13, 16, 1.6), c(12, 8, 1.2)],  # pizza slice
    [e(12, 13, 8, 8), ln('M12 5q1-3 4-3'), e(15, 4, 2.5, 1.3, -30)],  # apple
    [p('M7 4c3-2 7 1 7 4 0 3-5 13-8 13S3 8 7 4z'), ln('M12 3q2-2 4-1M12 3q1-2 0-3', 1.6)],  # carrot
    [p('M2 12c4-6 12-6 16 0-4 6-12 6-16 0z'), p('M18 12l4-4v8z'), c(7, 11, 1.2)],  # fish
    [e(12, 13, 6.5, 8.5)],  # egg
    [cup(4, 12), steam(10, 1)],  # coffee cup
    # 11-20: baking and sweets
    [r(3, 15, 18, 6, 1.5), r(6, 9, 12, 5, 1.5), r(11, 4.5, 2, 3.5, 1), e(12, 2.8, 1, 1.4)],  # layer cake with a candle
    [p('M6 12h12l-2 9H8z'), p('M5 11a7 5 0 0 1 14 0z'), c(12, 5, 1.6)],  # cupcake
    [p('M12 3a9 9 0 1 1 0 18 9 9 0 0 1 0-18zm0 6a3 3 0 1 0 0 6 3 3 0 0 0 0-6z', 1)],  # doughnut
    [p('M12 3a9 9 0 1 1 0 18 9 9 0 0 1 0-18zM8 8a1.3 1.3 0 1 0 0 .1zM15 9a1.3 1.3 0 1 0 0 .1zM10 15a1.3 1.3 0 1 0 0 .1zM15.5 15a1.3 1.3 0 1 0 0 .1z', 1)],  # cookie
    [p('M4 10c0-4 4-7 8-7s8 3 8 7c0 1-1 2-2 2v8H6v-8c-1 0-2-1-2-2z')],  # bread loaf
    [p('M3 15c2-6 6-9 9-9s7 3 9 9c-3 2-5 0-6-2-1 2-5 2-6 0-1 2-3 4-6 2z')],  # croissant
    [p('M7 10a5 5 0 0 1 10 0z'), p('M8 11h8l-4 11z')],  # ice cream cone
    [r(8, 3, 8, 13, 4), ln('M12 16v6')],  # popsicle
    [c(12, 9, 6), ln('M12 15v7')],  # lollipop
    [r(5, 3, 6.4, 5.4, 1), r(12.6, 3, 6.4, 5.4, 1), r(5, 9.3, 6.4, 5.4, 1), r(12.6, 9.3, 6.4, 5.4, 1), r(5, 15.6, 6.4, 5.4, 1), r(12.6, 15.6, 6.4, 5.4, 1)],  # chocolate bar
    # 21-30: produce
    [p('M4 20C4 10 10 4 20 4c0 10-6 16-16 16z'), ln('M4 20L14 10', 1.4)],  # leaf (ingredients)
    [c(12, 14, 7), p('M9 7c1-2 5-2 6 0-2 1-4 1-6 0z'), ln('M12 7V4', 1.6)],  # tomato
    [p('M8 21c-4-3-3-9 1-13 2-2 4-4 6-3 3 2 2 6 0 9s-4 9-7 7z'), ln('M15 5l3-3', 1.6)],  # aubergine
    [p('M6 9c0-3 12-3 12 0l-2 11c-1 2-7 2-8 0z'), ln('M12 7V3', 1.6)],  # pepper
    [e(12, 12, 4, 9), ln('M7 20c0-4 1-6 5-8M17 20c0-4-1-6-5-8', 1.6)],  # corn
    [p('M3 12a9 8 0 0 1 18 0z'), r(9, 12, 6, 9, 2)],  # mushroom
    [p('M12 3c3 4 8 6 8 11a8 8 0 0 1-16 0c0-5 5-7 8-11z'), ln('M12 3v-1', 1.6)],  # onion
    [c(8, 15, 3.5), c(16, 15, 3.5), c(12, 8, 3.5), c(12, 17, 3.5), ln('M12 4V2', 1.6)],  # garlic / cluster
    [c(12, 8, 5), c(7, 10, 4), c(17, 10, 4), r(10, 12, 4, 9, 1.5)],  # broccoli
    [p('M3 16c3-6 15-6 18 0-3 3-15 3-18 0z'), c(8, 14.5, 1.6), c(12, 14, 1.6), c(16, 14.5, 1.6)],  # peas
    # 31-40: fruit
    [c(8, 15, 4.5), c(16, 15, 4.5), ln('M8 11q2-6 6-8M16 11q-1-5-2-8', 1.6)],  # cherries
    [c(9, 9, 2.6), c(15, 9, 2.6), c(12, 13, 2.6), c(6, 13, 2.6), c(18, 13, 2.6), c(9, 17, 2.6), c(15, 17, 2.6), c(12, 21, 2.3), ln('M12 6V2', 1.6)],  # grapes
    [p('M4 6c2 10 14 14 17 8-6 2-13-2-15-8z'), ln('M4 6L3 4', 1.6)],  # banana
    [p('M2 8h20a10 10 0 0 1-20 0z'), c(8, 11, 1), c(12, 13, 1), c(16, 11, 1)],  # watermelon
    [p('M12 3c5 0 8 7 8 10a8 8 0 0 1-16 0c0-3 3-10 8-10z'), ln('M12 3q0-2 2-2', 1.6)],  # pear
    [ring(12, 12, 9), ln('M12 5.5v13M5.5 12h13M7.4 7.4l9.2 9.2M16.6 7.4l-9.2 9.2', 1.6)],  # orange slice
    [e(12, 12, 9, 6.5, -30), ln('M5 19l-2 2', 1.6)],  # lemon
    [p('M12 21c-5-3-8-8-8-11 0-3 3-5 8-3 5-2 8 0 8 3 0 3-3 8-8 11z'), c(9, 10, .8), c(12, 13, .8), c(15, 10, .8), p('M8 6l4-3 4 3z')],  # strawberry
    [e(12, 15, 6, 7), p('M12 8L8 2M12 8l4-6M12 8V1')],  # pineapple
    [p('M12 2c5 0 8 6 8 11a8 8 0 0 1-16 0C4 8 7 2 12 2zm0 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z', 1)],  # avocado
    # 41-50: meat, fish and dairy
    [e(14, 10, 7, 6, -40), ln('M9 15l-5 5', 2.4), c(4, 20, 1.8)],  # drumstick
    [p('M4 8c3-5 14-5 16 2 1 5-4 10-9 10-5 0-10-5-7-12zM12 11a2 2 0 1 0 4 0 2 2 0 1 0-4 0z', 1)],  # steak with its bone
    [r(3, 9, 18, 6, 3, -20)],  # sausage
    [p('M3 8c3-2 5 2 9 0s6-2 9 0v3c-3-2-5 2-9 0s-6 2-9 0zM3 14c3-2 5 2 9 0s6-2 9 0v3c-3-2-5 2-9 0s-6 2-9 0z')],  # bacon
    [p('M3 17L21 6v11z'), c(14, 13, 1.4), c(18, 15, 1)],  # cheese wedge
    [p('M8 2h8v3l2 3v14H6V8l2-3z')],  # milk carton / bottle
    [p('M4 12c0-5 6-8 10-6 3-3 8 0 6 4 2 3-1 7-5 6-2 3-7 3-9 0-2-1-2-3-2-4z')],  # shrimp
    [p('M3 12a9 7 0 1 0 18 0 9 7 0 1 0-18 0zm4.5 0a4.5 4.5 0 1 0 9 0 4.5 4.5 0 1 0-9 0z', 1), c(12, 12, 3)],  # fried egg
    [p('M3 14h18l-2 6H5z'), p('M5 13l2-6h10l2 6z')],  # butter
    [r(4, 3, 16, 3, 1), p('M5.5 7.5h13l-1.7 13.5H7.2z')],  # yoghurt cup with its lid
    # 51-60: dishes
    [bowl(12), ln('M7 11l4-8M11 11l5-7', 1.6)],  # noodles with chopsticks
    [bowl(13), c(8, 10, 2), c(12, 9, 2.2), c(16, 10, 2)],  # rice bowl
    [bowl(13), p('M6 12c1-4 5-5 6-2 1-4 6-3 6 2z')],  # salad bowl
    [p('M3 14c0-6 18-6 18 0z'), r(3, 15, 18, 3, 1.5)],  # taco / dumpling
    [p('M2 16l10-10 10 10z'), r(2, 17, 20, 3, 1.5)],  # sandwich
    [r(3, 8, 18, 8, 4), c(12, 12, 2.5)],  # sushi roll
    [r(3, 10, 18, 6, 3), ln('M5 10q7-4 14 0', 1.4)],  # hot dog
    [ln('M3 21L21 3'), c(9, 15, 2.5), c(13, 11, 2.5), c(17, 7, 2.5)],  # skewer
    [p('M6 10h12l-2 11H8z'), ln('M8 10l-1-6M11 10V3M14 10l1-7M17 10l1-5', 1.6)],  # fries
    [r(3, 13, 18, 7, 2), r(5, 8, 14, 5, 2), r(7, 4, 10, 4, 2)],  # pancake stack
    # 61-70: drinks
    [p('M6 3h12l-1 6a5 5 0 0 1-10 0z'), glass_stem()],  # wine glass
    [r(5, 6, 10, 15, 2), ln('M15 9h2a2 2 0 0 1 2 2v4a2 2 0 0 1-2 2h-2'), c(8, 5, 2), c(12, 5, 2)],  # beer mug
    [p('M3 4h18l-9 9z'), glass_stem(), c(17, 4, 2)],  # cocktail
    [p('M10 2h4v4l2 3v13H8V9l2-3z')],  # bottle
    [p('M6 3h12l-2 18H8z'), ln('M13 1l-1 8', 1.4)],  # juice glass with straw
    [p('M5 10h12v5a5 5 0 0 1-5 5H10a5 5 0 0 1-5-5z'), ln('M17 12h2a2 2 0 0 1 0 4h-2'), ln('M9 8V4q3 0 3 3', 1.4)],  # tea cup with bag
    [p('M6 9h11l1 8a4 4 0 0 1-4 4H9a4 4 0 0 1-4-4z'), ln('M17 11l4-3M9 9q2-4 4 0', 1.6)],  # teapot
    [p('M6 10c0-3 12-3 12 0l1 11H5z'), ln('M8 7q4-5 8 0', 1.8)],  # kettle
    [p('M7 2h10l1 4H6z'), p('M6 7h12l-1 15H7z')],  # takeaway cup
    [r(6, 8, 12, 13, 2), p('M6 7l2-3h8l2 3z'), ln('M14 3.5V1.5', 1.4)],  # milk / juice box
    # 71-80: cookware
    [p('M4 9h16v9a3 3 0 0 1-3 3H7a3 3 0 0 1-3-3z'), ln('M2 10h2M20 10h2'), r(9, 6, 6, 2, 1)],  # pot
    [c(10, 13, 7), ln('M16 13h6', 2.6)],  # frying pan
    [ln('M12 21V9'), e(12, 6, 3, 4)],  # wooden spoon
    [ln('M12 22v-9'), p('M8 4c0-3 8-3 8 0l-1 9H9z', ), ln('M10 4v7M14 4v7', 1)],  # whisk
    [r(5, 10, 14, 4, 2), ln('M1 12h4M19 12h4')],  # rolling pin
    [r(9, 3, 6, 9, 1.5), ln('M12 12v10')],  # spatula
    [ln('M16 3v11'), p('M16 14a5 5 0 1 1-10 0z')],  # ladle
    [p('M6 10a4 4 0 0 1 3-7 4 4 0 0 1 6 0 4 4 0 0 1 3 7v4H6z'), r(6, 16, 12, 4, 1)],  # chef hat
    [p('M6 2h6a6 6 0 0 1 6 6v7H4V4a2 2 0 0 1 2-2z'), r(3.5, 16.5, 15, 4.5, 1.5)],  # oven mitt
    [p('M5 5h14a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2zM15.5 8.5a1.5 1.5 0 1 0 3 0 1.5 1.5 0 1 0-3 0z', 1)],  # cutting board
    # 81-90: appliances and tools
    [p('M6 2h12a2 2 0 0 1 2 2v4H4V4a2 2 0 0 1 2-2zM6.5 4v2.5h1.5V4z', 1), p('M4 9.5h16V20a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2zM6.5 11.5v4h1.5v-4z', 1)],  # fridge
    [p('M5 4h14a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2zM6 10v7h12v-7zM6 7a1.1 1.1 0 1 0 2.2 0 1.1 1.1 0 1 0-2.2 0zM10.9 7a1.1 1.1 0 1 0 2.2 0 1.1 1.1 0 1 0-2.2 0zM15.8 7a1.1 1.1 0 1 0 2.2 0 1.1 1.1 0 1 0-2.2 0z', 1)],  # cooker
    [p('M5 5h14a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2zM5.5 7.5v9h9v-9zM16.8 8.5h1.6v1.6h-1.6zM16.8 12.5h1.6v1.6h-1.6z', 1)],  # microwave
    [p('M7 3h10l-2 11H9z'), r(7, 15, 10, 6, 2)],  # blender
    [r(3, 9, 18, 11, 3), ln('M8 9V5M13 9V5', 2.4)],  # toaster
    [c(12, 13, 8), ln('M12 13V8M12 13l3 2'), r(10, 2, 4, 2, 1)],  # kitchen timer
    [r(10, 2, 4, 14, 2), c(12, 18, 4)],  # thermometer
    [p('M4 10h16a8 8 0 0 1-16 0z'), ln('M12 18v3M7 21h10M4 7h16', 1.6)],  # grill
    [r(4, 10, 16, 11, 2), p('M12 3l7 6H5z')],  # kitchen scale
    [p('M6 6h12v13a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2z'), r(5, 3, 14, 3, 1)],  # jar
    # 91-100: pantry
    [p('M8 8h8v12a2 2 0 0 1-2 2h-4a2 2 0 0 1-2-2z'), p('M9 3h6l1 4H8z')],  # salt shaker
    [r(9, 2, 6, 4, 1), p('M8 7h8l1 4-1 10H8L7 11z')],  # pepper mill
    [r(6, 3.5, 12, 3, 1.2), r(6, 7.5, 12, 9, 0.5), r(6, 17.5, 12, 3, 1.2)],  # tin can
    [p('M5 8h14l-1 13H6z'), ln('M8 8a4 4 0 0 1 8 0', 1.8)],  # shopping basket
    [p('M5 7h14l1 14H4z'), ln('M9 7a3 3 0 0 1 6 0', 1.6)],  # bag of flour
    [p('M12 2c5 4 8 8 8 12a8 8 0 0 1-16 0c0-4 3-8 8-12z')],  # drop / oil
    [p('M12 2l3 5 5 1-4 4 1 6-5-3-5 3 1-6-4-4 5-1z')],  # star
    [p('M12 21C5 16 2 12 2 8a5 5 0 0 1 10-2 5 5 0 0 1 10 2c0 4-3 8-10 13z')],  # heart
    [p('M12 2c1 4 6 6 6 12a6 6 0 0 1-12 0c0-3 2-5 3-7 1 2 2 3 3 3 0-3-1-5 0-8z')],  # flame
    [ln('M12 2v20M3 7l18 10M21 7L3 17'), ln('M9 3l3 3 3-3M9 21l3-3 3 3', 1.4)],  # snowflake
    # 101-110: grains and more dishes
    [ln('M12 22V6'), e(9, 8, 2, 3.5, -30), e(15, 8, 2, 3.5, 30), e(9, 13, 2, 3.5, -30), e(15, 13, 2, 3.5, 30), e(12, 4, 1.8, 3)],  # wheat
    [c(12, 12, 9), c(12, 12, 5.5)],  # plate
    [c(12, 12, 6), ring(12, 12, 9.5, 1.4)],  # plate setting
    [p('M4 12h16l-2 8H6z'), p('M6 11c0-4 12-4 12 0z'), c(12, 5, 1.5)],  # pie
    [p('M4 14c0-5 16-5 16 0z'), r(4, 15, 16, 3, 1), p('M7 19h10l-1 2H8z')],  # dumpling / steamed bun
    [r(3, 10, 18, 10, 3), ln('M3 13h18M8 10V6M16 10V6', 1.4)],  # lunch box
    [p('M12 3l9 18H3z'), c(12, 15, 2)],  # nacho
    [ln('M6 20c2-6 10-10 14-14', 2.4), c(6, 20, 2.5), c(12, 12, 1.2)],  # chicken wing (bone)
    [p('M3 10c0-4 18-4 18 0v2H3z'), r(3, 13, 18, 3, 1), p('M3 17h18c0 3-18 3-18 0z')],  # club sandwich
    [p('M7 4h10a3 3 0 0 1 3 3v10a3 3 0 0 1-3 3H7a3 3 0 0 1-3-3V7a3 3 0 0 1 3-3zM6.2 6.2h3.4v3.4h-3.4zM6.2 10.3h3.4v3.4h-3.4zM6.2 14.4h3.4v3.4h-3.4zM10.3 6.2h3.4v3.4h-3.4zM10.3 10.3h3.4v3.4h-3.4zM10.3 14.4h3.4v3.4h-3.4zM14.4 6.2h3.4v3.4h-3.4zM14.4 10.3h3.4v3.4h-3.4zM14.4 14.4h3.4v3.4h-3.4z', 1)],  # waffle
    # 111-120: more kitchen
    [c(12, 12, 4), ln('M12 2v4M12 18v4M2 12h4M18 12h4M5 5l3 3M16 16l3 3M19 5l-3 3M8 16l-3 3', 1.6)],  # sunny / breakfast
    [p('M12 3a9 9 0 1 0 9 9 7 7 0 0 1-9-9z')],  # night / dinner
    [ln('M5 3v18M10 3v18M15 3v6a4 4 0 0 0 4 4v8', 1.8)],  # chopsticks and pick
    [p('M3 6h18l-2 14H5z'), ln('M3 6l3-3h12l3 3', 1.6)],  # baking tin
    [c(7, 7, 3), c(17, 7, 3), c(7, 17, 3), c(17, 17, 3), c(12, 12, 3)],  # nuts / dice
    [p('M4 4h16v4H4zM5 9h14v11a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1z')],  # spice box
    [p('M12 2c4 0 7 3 7 7 0 5-7 13-7 13S5 14 5 9c0-4 3-7 7-7z'), c(12, 9, 2.5)],  # place / market
    [p('M4 7c0-3 16-3 16 0v2H4zM5 10h14l-1 11H6z')],  # honey pot
    [p('M3 18c0-7 5-12 9-12s9 5 9 12z'), r(2, 19, 20, 2, 1), r(11, 3, 2, 3, 1)],  # cloche
    [c(12, 14, 7), p('M12 7c-1-3 1-5 4-5-1 3-2 5-4 5z')],  # plum / fruit
]


def svg(shapes):
    body = ''.join(shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="24" height="24" fill="#000">'
            + body + '</svg>\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'Hearthwise', 'assets', 'category-icons')
    os.makedirs(out, exist_ok=True)
    if len(ICONS) != 120:
        sys.exit(f'expected 120 drawings, have {len(ICONS)}')
    for number, shapes in enumerate(ICONS, start=1):
        with open(os.path.join(out, f'{number}.svg'), 'w', encoding='utf-8') as f:
            f.write(svg(shapes))


if __name__ == '__main__':
    main()
