# 32-bit Windows: the product DLL and the simulated host editor.
