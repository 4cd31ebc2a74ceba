# Free-text questions I of levels 1 to 3 (North, Central and South America): peoples, languages,
# customs. The lines between "# generate" and "# end generate" are written by roam-facts.

section 91 AmericasPeoples
# Britannica, Tenochtitlan: the capital of the Aztec empire, where Mexico City stands today
Which people built the city of Tenochtitlan, where Mexico City stands today?;Aztecs;Incas;Maya;Inuit;1
# Britannica, Inuit: the Indigenous people of the Arctic of Alaska, Canada and Greenland
Where do the Inuit people mainly live?;In the Sonoran Desert;In the Arctic north;In the Caribbean;In the Amazon rainforest;2
# Official Languages Act of Canada: English and French are the official languages of Canada
In which two languages are the laws of Canada written?;English and Spanish;French and Spanish;English and French;English and German;3
# Britannica, Mexico (languages): Spanish is spoken by the great majority of Mexicans
Which language do most people in Mexico speak?;English;Portuguese;French;Spanish;4
# Statistics Canada, 2021 census: French is the first language of most people in the province of Quebec
Which language do most people in the Canadian province of Quebec speak?;French;Spanish;German;Italian;1
# Britannica, taco: a Mexican dish of a folded or rolled tortilla with a filling
Which Mexican food is a folded tortilla with a filling?;Pizza;Taco;Sushi;Croissant;2
# National Sports of Canada Act (1994): ice hockey is the national winter sport, lacrosse the national summer sport
Which sport is the national winter sport of Canada?;Baseball;Basketball;Ice hockey;Cricket;3
# Britannica, Thanksgiving Day: in the United States, the fourth Thursday of November
Which holiday do people in the United States keep on the fourth Thursday of November?;Easter;Halloween;Independence Day;Thanksgiving;4
# Britannica, Independence Day (United States): 4 July, the day of the Declaration of Independence of 1776
On which day is Independence Day in the United States?;4 July;1 January;25 December;31 October;1
# Government of Canada, the National Flag of Canada: a red maple leaf on white between two red bands
Which leaf is on the flag of Canada?;Oak leaf;Maple leaf;Palm leaf;Fern leaf;2
# Government of Mexico, the national flag: an eagle on a cactus eating a snake, in the middle white band
Which animal is on the flag of Mexico?;Lion;Bear;Eagle;Kangaroo;3
# Britannica, flag of the United States: 50 white stars, one for each state, and 13 stripes
How many stars are on the flag of the United States?;13;48;52;50;4
# Britannica, Maya: the Indigenous people of southern Mexico and Central America who built Tikal and Chichen Itza
Which people built the cities of Tikal and Chichen Itza?;Maya;Incas;Aztecs;Inuit;1
# Britannica, Inca: the people whose empire in the Andes had its capital at Cusco, in today's Peru
Which people built Machu Picchu and had their capital at Cusco?;Aztecs;Incas;Maya;Vikings;2
# Britannica, Brazil (languages): Portuguese is the language of Brazil
Which language do most people in Brazil speak?;Spanish;French;Portuguese;English;3
# Britannica, tango: a dance and music that grew up in Buenos Aires and Montevideo
Which dance grew up in the cities of Buenos Aires and Montevideo?;Polka;Flamenco;Ballet;Tango;4
# Britannica, llama: a South American animal of the Andes kept for wool and to carry loads
Which animal do people of the Andes keep for wool and to carry loads?;Llama;Kangaroo;Camel;Elephant;1
# Britannica, carnival (Rio de Janeiro): the carnival before Lent with samba schools and parades
For which festival is Rio de Janeiro famous?;Oktoberfest;Carnival;Diwali;Hanukkah;2
# generate language central-america
# countries-list BZ.languages [English, Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Belize" languages [English, Garifuna, Maya Languages, Spanish]; wrong: French of HTI, Haitian Creole of HTI, Arabic (world list)
Which of these is an official language of Belize?;French;Haitian Creole;English;Arabic;3
# countries-list GT.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Guatemala" languages [Cakchiquel, Kekch√≠, Mam, Quich√©, Spanish]; wrong: English of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of Guatemala?;English;Haitian Creole;French;Spanish;4
# countries-list SV.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "El Salvador" languages [Nahua, Spanish]; wrong: Haitian Creole of HTI, English of BLZ, French of HTI
Which of these is an official language of El Salvador?;Spanish;Haitian Creole;English;French;1
# countries-list HN.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Honduras" languages [Creole English, Garifuna, Miskito, Spanish]; wrong: Haitian Creole of HTI, French of HTI, English of BLZ
Which of these is an official language of Honduras?;Haitian Creole;Spanish;French;English;2
# countries-list NI.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Nicaragua" languages [Creole English, Miskito, Spanish, Sumo]; wrong: English of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of Nicaragua?;English;Haitian Creole;Spanish;French;3
# countries-list CR.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Costa Rica" languages [Chibcha, Chinese, Creole English, Spanish]; wrong: French of HTI, English of BLZ, Haitian Creole of HTI
Which of these is an official language of Costa Rica?;French;English;Haitian Creole;Spanish;4
# countries-list PA.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Panama" languages [Arabic, Creole English, Cuna, Embera, Guaym√≠, Spanish]; wrong: English of BLZ, French of HTI, Haitian Creole of HTI
Which of these is an official language of Panama?;Spanish;English;French;Haitian Creole;1
# countries-list CU.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Cuba" languages [Spanish]; wrong: French of HTI, English of BLZ, Haitian Creole of HTI
Which of these is an official language of Cuba?;French;Spanish;English;Haitian Creole;2
# countries-list JM.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Jamaica" languages [Creole English, Hindi]; wrong: French of HTI, Spanish of BLZ, Haitian Creole of HTI
Which of these is an official language of Jamaica?;French;Spanish;English;Haitian Creole;3
# countries-list HT.languages [French, Haitian Creole]; none of the wrong answers is among them, close to one of them, or among country-json "Haiti" languages [French, Haiti Creole]; wrong: English of BLZ, Spanish of BLZ, Italian (world list)
Which of these is an official language of Haiti?;English;Spanish;Italian;French;4
# countries-list DO.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Dominican Republic" languages [Creole French, Spanish]; wrong: English of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of the Dominican Republic?;Spanish;English;Haitian Creole;French;1
# countries-list BS.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Bahamas" languages [Creole English, Creole French]; wrong: Spanish of BLZ, French of HTI, Haitian Creole of HTI
Which of these is an official language of the Bahamas?;Spanish;English;French;Haitian Creole;2
# countries-list TT.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Trinidad and Tobago" languages [Creole English, English, Hindi]; wrong: Spanish of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of Trinidad and Tobago?;Spanish;Haitian Creole;English;French;3
# countries-list BB.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Barbados" languages [Bajan, English]; wrong: Spanish of BLZ, French of HTI, Haitian Creole of HTI
Which of these is an official language of Barbados?;Spanish;French;Haitian Creole;English;4
# countries-list KN.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Saint Kitts and Nevis" languages [Creole English, English]; wrong: French of HTI, Haitian Creole of HTI, Spanish of BLZ
Which of these is an official language of Saint Kitts and Nevis?;English;French;Haitian Creole;Spanish;1
# countries-list AG.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Antigua and Barbuda" languages [Creole English, English]; wrong: French of HTI, Spanish of BLZ, Haitian Creole of HTI
Which of these is an official language of Antigua and Barbuda?;French;English;Spanish;Haitian Creole;2
# countries-list DM.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Dominica" languages [Creole English, Creole French]; wrong: Spanish of BLZ, French of HTI, Haitian Creole of HTI
Which of these is an official language of Dominica?;Spanish;French;English;Haitian Creole;3
# countries-list LC.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Saint Lucia" languages [Creole French, English]; wrong: Spanish of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of Saint Lucia?;Spanish;Haitian Creole;French;English;4
# countries-list VC.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Saint Vincent and the Grenadines" languages [Creole English, English]; wrong: Haitian Creole of HTI, French of HTI, Spanish of BLZ
Which of these is an official language of Saint Vincent?;English;Haitian Creole;French;Spanish;1
# countries-list GD.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Grenada" languages [Creole English]; wrong: Spanish of BLZ, Haitian Creole of HTI, French of HTI
Which of these is an official language of Grenada?;Spanish;English;Haitian Creole;French;2
# end generate
# generate language south-america
# countries-list BR.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Brazil" languages [German, Indian Languages, Italian, Japanese, Portuguese]; wrong: Spanish of PRY, Dutch of SUR, Guarani of PRY
Which of these is an official language of Brazil?;Spanish;Dutch;Portuguese;Guarani;3
# countries-list GY.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Guyana" languages [Arawakan, Caribbean, Creole English]; wrong: Guarani of PRY, Dutch of SUR, Spanish of PRY
Which of these is an official language of Guyana?;Guarani;Dutch;Spanish;English;4
# countries-list PY.languages [Spanish, Guarani]; none of the wrong answers is among them, close to one of them, or among country-json "Paraguay" languages [German, Guaran√≠, Portuguese, Spanish]; wrong: Dutch of SUR, English of GUY, Italian (world list)
Which of these is an official language of Paraguay?;Spanish;Dutch;English;Italian;1
# countries-list SR.languages [Dutch]; none of the wrong answers is among them, close to one of them, or among country-json "Suriname" languages [Hindi, Sranantonga]; wrong: Portuguese of BRA, Spanish of PRY, English of GUY
Which of these is an official language of Suriname?;Portuguese;Dutch;Spanish;English;2
# countries-list VE.languages [Spanish]; none of the wrong answers is among them, close to one of them, or among country-json "Venezuela" languages [Goajiro, Spanish, Warrau]; wrong: English of GUY, Portuguese of BRA, Guarani of PRY
Which of these is an official language of Venezuela?;English;Portuguese;Spanish;Guarani;3
# end generate
# generate landlocked south-america
# country-json "Bolivia" landlocked 1, costline 0; wrong: URY costline 660 km, SUR costline 386 km, GUY costline 459 km
Which of these countries has no coast on the sea?;Uruguay;Suriname;Guyana;Bolivia;4
# country-json "Paraguay" landlocked 1, costline 0; wrong: SUR costline 386 km, URY costline 660 km, GUY costline 459 km
Which of these countries has no coast on the sea?;Paraguay;Suriname;Uruguay;Guyana;1
# end generate
