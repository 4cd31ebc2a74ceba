# The memory game (all levels): six groups of four pictures, the flags of the atlas as colour
# icons. The lines between "# generate" and "# end generate" are written by roam-facts from
# content/facts/memory.tsv; the flags' icons go into the world's colour icons with them.

section 10 MemoryFlags
# generate memory world
# flag of Canada: atlas flags/clricons.txt 15001 CAN.png; memory.tsv group 1
15001
# flag of United States: atlas flags/clricons.txt 15002 USA.png; memory.tsv group 1
15002
# flag of Mexico: atlas flags/clricons.txt 15003 MEX.png; memory.tsv group 1
15003
# flag of Jamaica: atlas flags/clricons.txt 15013 JAM.png; memory.tsv group 1
15013
# flag of Brazil: atlas flags/clricons.txt 15027 BRA.png; memory.tsv group 2
15027
# flag of Argentina: atlas flags/clricons.txt 15025 ARG.png; memory.tsv group 2
15025
# flag of Chile: atlas flags/clricons.txt 15028 CHL.png; memory.tsv group 2
15028
# flag of Peru: atlas flags/clricons.txt 15033 PER.png; memory.tsv group 2
15033
# flag of United Kingdom: atlas flags/clricons.txt 15079 GBR.png; memory.tsv group 3
15079
# flag of Germany: atlas flags/clricons.txt 15050 DEU.png; memory.tsv group 3
15050
# flag of Sweden: atlas flags/clricons.txt 15076 SWE.png; memory.tsv group 3
15076
# flag of Greece: atlas flags/clricons.txt 15051 GRC.png; memory.tsv group 3
15051
# flag of Japan: atlas flags/clricons.txt 15092 JPN.png; memory.tsv group 4
15092
# flag of China: atlas flags/clricons.txt 15088 CHN.png; memory.tsv group 4
15088
# flag of India: atlas flags/clricons.txt 15090 IND.png; memory.tsv group 4
15090
# flag of South Korea: atlas flags/clricons.txt 15095 KOR.png; memory.tsv group 4
15095
# flag of Turkey: atlas flags/clricons.txt 15115 TUR.png; memory.tsv group 5
15115
# flag of Egypt: atlas flags/clricons.txt 15131 EGY.png; memory.tsv group 5
15131
# flag of Kenya: atlas flags/clricons.txt 15156 KEN.png; memory.tsv group 5
15156
# flag of South Africa: atlas flags/clricons.txt 15176 ZAF.png; memory.tsv group 5
15176
# flag of Australia: atlas flags/clricons.txt 15185 AUS.png; memory.tsv group 6
15185
# flag of Fiji: atlas flags/clricons.txt 15188 FJI.png; memory.tsv group 6
15188
# flag of Papua New Guinea: atlas flags/clricons.txt 15187 PNG.png; memory.tsv group 6
15187
# flag of Tonga: atlas flags/clricons.txt 15192 TON.png; memory.tsv group 6
15192
# end generate
